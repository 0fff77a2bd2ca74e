// voran_layout_probe: where VORAN's interactive widgets are, for the end-to-end tests that click
// VORAN.exe. It runs the real interface headless with the same fonts at 1 pixel per point, brings
// it into the asked state through the same clicks a user would make (the interface tests' own:
// both drive the program through support/headless_program.h), and prints one line per named
// interactive widget, "ID CX CY W H" (centre and size in window pixels), then the same for the
// result box, "result_box CX CY W H" (its stroked outline, as drawn), and "page H" (the height of
// the page's content). The history's Copy buttons are numbered in the order they are drawn,
// "history/copy/0" being the newest row's. After the theme, the kind, the history and the mask,
// the sections of --open are opened, the widgets of --click clicked and the numbers of --type
// typed into their fields (a double click, the text, Enter), in the order given; --print NAME
// prints the state reached so far after a line "state NAME", so one run can tell several states.
// --tab-stops adds, after all that, the controls Tab reaches from no focus for one round, one
// line each in that order, "stop ID CX CY W H", where each stands once it is focused (scrolled
// into view). It comes last, whatever its place among the options: it starts with a press where
// no control stands, which takes away a focus that a click gave, and the round leaves the focus
// and the scrolling changed.
//   voran_layout_probe [--size WxH] [--lang en|ru] [--theme dark|light]
//                      [--kind password|pin|hex|urlsafe|fernet] [--history N] [--hidden]
//                      [--open SECTIONS] [--click IDS] [--type ID=TEXT] [--print NAME]
//                      [--tab-stops]
// --history N: the history holds N results of the selected kind, the one made at start-up
// included when it is of that kind; 0 is the state after Clear.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/headless_program.h"
#include "toolkit/collapsing.h"
#include "ui/app.h"
#include "ui/page/page.h"

namespace voran {
namespace {

constexpr std::string_view HISTORY_COPY_ID = "history/copy";
constexpr std::string_view HISTORY_SECTION = "activity";
// The toggle at the end of the result's heading row, right above the result box.
constexpr std::string_view RESULT_TOGGLE_ID = "show_hide";
// More than the interface ever has: a round that never ends is a fault.
constexpr int MAX_TAB_STOPS = 400;

// A click on the widget named `id` ("section/<id>" opens a section), with a text typing it into
// that field, or printing the state reached as `printed`.
struct Action {
  std::string id;
  std::optional<std::string> typed{};
  std::optional<std::string> printed{};
};

struct Options {
  toolkit::Vec2 size{480.0f, 700.0f};
  bool english = true;
  bool dark = true;
  std::string kind = "password";
  bool hidden = false;
  std::optional<std::size_t> history{};
  // What to do, in order.
  std::vector<Action> actions{};
  bool tab_stops = false;
};

[[noreturn]] void usage(std::string_view problem) {
  std::fprintf(stderr, "voran_layout_probe: %.*s\n", static_cast<int>(problem.size()),
               problem.data());
  std::exit(2);
}

std::vector<std::string> split(std::string_view list, char separator) {
  std::vector<std::string> parts;
  while (!list.empty()) {
    const std::size_t end = list.find(separator);
    parts.emplace_back(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
  }
  return parts;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) {
        usage("a value is missing");
      }
      return argv[++i];
    };
    if (arg == "--size") {
      const std::vector<std::string> parts = split(value(), 'x');
      if (parts.size() != 2) {
        usage("--size takes WxH");
      }
      options.size = {std::strtof(parts[0].c_str(), nullptr),
                      std::strtof(parts[1].c_str(), nullptr)};
    } else if (arg == "--lang") {
      const std::string_view lang = value();
      if (lang != "en" && lang != "ru") {
        usage("--lang takes en or ru");
      }
      options.english = lang == "en";
    } else if (arg == "--theme") {
      const std::string_view theme = value();
      if (theme != "dark" && theme != "light") {
        usage("--theme takes dark or light");
      }
      options.dark = theme == "dark";
    } else if (arg == "--kind") {
      options.kind = value();
    } else if (arg == "--hidden") {
      options.hidden = true;
    } else if (arg == "--tab-stops") {
      options.tab_stops = true;
    } else if (arg == "--open") {
      for (const std::string& section : split(value(), ',')) {
        options.actions.push_back({std::string{toolkit::SECTION_ID_PREFIX} + section});
      }
    } else if (arg == "--click") {
      for (std::string& id : split(value(), ',')) {
        options.actions.push_back({std::move(id)});
      }
    } else if (arg == "--print") {
      options.actions.push_back({.id = {}, .printed = std::string{value()}});
    } else if (arg == "--type") {
      const std::string_view typed = value();
      const std::size_t equals = typed.find('=');
      if (equals == std::string_view::npos) {
        usage("--type takes ID=TEXT");
      }
      options.actions.push_back(
          {std::string{typed.substr(0, equals)}, std::string{typed.substr(equals + 1)}});
    } else if (arg == "--history") {
      const std::string count{value()};
      char* end = nullptr;
      const unsigned long n = std::strtoul(count.c_str(), &end, 10);
      if (count.empty() || *end != '\0' || n > ui::HISTORY_LIMIT) {
        usage("--history takes 0 to 80");
      }
      options.history = n;
    } else {
      usage("unknown option");
    }
  }
  return options;
}

// The widget named `id` when a click reaches it (drawn and enabled), else null: the probe tells
// only what a user can click.
const toolkit::WidgetRecord* clickable(const testing::HeadlessProgram& program,
                                       std::string_view id) {
  const toolkit::WidgetRecord* widget = program.find_id(id);
  return widget != nullptr && widget->interactive ? widget : nullptr;
}

// A user's click on the widget named `id`; the next state is read at rest.
void click(testing::HeadlessProgram& program, std::string_view id) {
  if (clickable(program, id) == nullptr || program.click(id) == testing::Target::Missing) {
    usage("nothing to click: " + std::string{id});
  }
  program.rest();
}

// A number typed into the field named `id` as a user types it: a double click, the text, Enter.
void type(testing::HeadlessProgram& program, std::string_view id, std::string_view text) {
  if (clickable(program, id) == nullptr ||
      program.type_into(id, std::u32string(text.begin(), text.end())) == testing::Target::Missing) {
    usage("nothing to type into: " + std::string{id});
  }
  program.rest();
}

// Ctrl+Enter, as a user presses it.
void create(testing::HeadlessProgram& program) {
  program.key(toolkit::Key::Enter, {.ctrl = true});
  program.settle();
}

// The result box's outline: the first stroked frame below the result heading's toggle, in the
// column the toggle stands in. The box follows the heading row directly, its value or mask
// inside it.
std::optional<toolkit::Rect> result_box(const testing::HeadlessProgram& program) {
  const toolkit::WidgetRecord* toggle = clickable(program, RESULT_TOGGLE_ID);
  if (toggle == nullptr) {
    return std::nullopt;
  }
  const float x = toggle->rect.center().x;
  std::optional<toolkit::Rect> box;
  for (const toolkit::ShapeRecord& shape : program.record().shapes) {
    const toolkit::Rect& rect = shape.rect;
    if (shape.type == toolkit::ShapeType::RectStroke && rect.min.y >= toggle->rect.max.y &&
        rect.min.x <= x && x <= rect.max.x && (!box || rect.min.y < box->min.y)) {
      box = rect;
    }
  }
  return box;
}

void print_rect(std::string_view name, const toolkit::Rect& rect) {
  const toolkit::Vec2 centre = rect.center();
  std::printf("%.*s %ld %ld %ld %ld\n", static_cast<int>(name.size()), name.data(),
              std::lround(centre.x), std::lround(centre.y), std::lround(rect.width()),
              std::lround(rect.height()));
}

// The names of the last frame's named interactive widgets, in drawing order, the history's Copy
// buttons numbered.
std::vector<std::pair<std::string, const toolkit::WidgetRecord*>> named_widgets(
    const testing::HeadlessProgram& program) {
  std::vector<std::pair<std::string, const toolkit::WidgetRecord*>> named;
  int copy_buttons = 0;
  for (const toolkit::WidgetRecord& widget : program.record().widgets) {
    if (!widget.interactive || widget.id_path.empty()) {
      continue;
    }
    std::string name = widget.id_path;
    if (name == HISTORY_COPY_ID) {
      name += '/';
      name += std::to_string(copy_buttons++);
    }
    named.emplace_back(std::move(name), &widget);
  }
  return named;
}

void print(const testing::HeadlessProgram& program) {
  for (const auto& [name, widget] : named_widgets(program)) {
    print_rect(name, widget->rect);
  }
  if (const std::optional<toolkit::Rect> box = result_box(program)) {
    print_rect("result_box", *box);
  }
  for (const toolkit::WidgetRecord& widget : program.record().widgets) {
    if (widget.type == toolkit::WidgetType::ScrollArea && widget.id_path == ui::PAGE_SCROLL_ID) {
      std::printf("page %ld\n", std::lround(widget.content_size.y));
    }
  }
}

// Tab from no focus until the first control comes round again, each control's line printed as
// it is reached and the scrolling it brings has settled.
void print_tab_stops(testing::HeadlessProgram& program) {
  if (program.click_where_no_control() == testing::Target::Missing) {
    usage("no place to take the focus away");
  }
  std::optional<toolkit::WidgetId> first;
  for (int stops = 0; stops < MAX_TAB_STOPS; ++stops) {
    program.key(toolkit::Key::Tab);
    program.settle();
    const std::vector<std::pair<std::string, const toolkit::WidgetRecord*>> named =
        named_widgets(program);
    const auto focused =
        std::ranges::find_if(named, [](const auto& each) { return each.second->focused; });
    if (focused == named.end()) {
      usage("Tab reached no named control");
    }
    if (focused->second->id == first) {
      return;
    }
    first = first.value_or(focused->second->id);
    print_rect("stop " + focused->first, focused->second->rect);
  }
  usage("Tab never came round to the first control");
}

}  // namespace
}  // namespace voran

int main(int argc, char** argv) {
  using namespace voran;
  const Options options = parse(argc, argv);
  testing::HeadlessProgram program{
      {.size = options.size, .language = options.english ? u"en" : u"ru"}};
  program.start();
  if (!options.dark) {
    click(program, "title/theme");
  }
  if (options.kind != "password") {
    click(program, "kind/" + options.kind);
  }
  if (options.history) {
    // Through Clear and Ctrl+Enter, as a user would: Clear needs the section open.
    const generator::SecretKind kind = program.app().selected_kind;
    const auto of_other_kind = [&] {
      return std::ranges::any_of(
          program.app().session_history,
          [&](const generator::SecretRef& entry) { return entry->kind != kind; });
    };
    if (program.app().session_history.size() > *options.history || of_other_kind()) {
      const bool was_open = program.section_open(HISTORY_SECTION);
      const std::string header = std::string{toolkit::SECTION_ID_PREFIX} += HISTORY_SECTION;
      if (!was_open) {
        click(program, header);
      }
      click(program, "history/clear");
      if (!was_open) {
        click(program, header);
      }
    }
    while (program.app().session_history.size() < *options.history) {
      create(program);
    }
  }
  if (options.hidden) {
    click(program, "show_hide");
  }
  for (const Action& action : options.actions) {
    if (action.printed) {
      std::printf("state %s\n", action.printed->c_str());
      print(program);
    } else if (action.typed) {
      type(program, action.id, *action.typed);
    } else {
      click(program, action.id);
    }
  }
  print(program);
  if (options.tab_stops) {
    print_tab_stops(program);
  }
  return 0;
}
