// Creating the application: the window outline calls, the language, fonts and dark theme, and
// the first password, with and without a native window and when the random source fails.
#include "ui/create_app.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/fake_registry.h"
#include "support/memory_recorder.h"
#include "ui/style/font_roles.h"
#include "ui/style/palette.h"
#include "ui/texts.h"
#include "ui/ui_frame_test.h"
#include "ui/voran_application.h"

namespace voran::ui {
namespace {

// Unlike AppFrameTest, each test builds the application itself through create_app, with the
// runner's context and the fixture's services.
class CreateAppTest : public UiFrameTest {
 public:
  // Assigning to application destroys any earlier one; the cast relies on create_app returning a
  // VoranApplication.
  App& create(framework::NativeWindow window = {}) {
    framework::CreationContext creation{runner.context(), window};
    application = create_app(creation, services);
    return static_cast<VoranApplication&>(*application).app();
  }

  // Must run before create, which reads the language from the registry.
  void store_language(std::u16string_view code) { testing::store_language(registry, code); }

  void TearDown() override {
    application.reset();
    runner.finish();
    // Destroying the application released and wiped every secret.
    EXPECT_EQ(testing::live_secret_blocks(), 0u);
  }

  // Empty until create or create_app fills it; tests reset it to destroy the application early.
  std::unique_ptr<framework::Application> application;
};

// The int only supplies an address for the handle; both outline requests go to it, square corners
// first and then no border colour.
TEST_F(CreateAppTest, AWin32WindowGetsSquareCornersAndNoBorderColour) {
  int window = 0;
  create({framework::NativeWindow::Kind::Win32, &window});
  using Outline = testing::FakeDesktop::Outline;
  EXPECT_EQ(desktop.outlines,
            (std::vector<testing::FakeDesktop::OutlineRequest>{
                {&window, Outline::SquareCorners}, {&window, Outline::NoBorderColour}}));
}

// An empty window, a non-Win32 kind and a Win32 kind with a null handle each make no outline call
// yet still give a first result. The reset ends each round so the next create starts fresh.
TEST_F(CreateAppTest, WithoutAWin32HandleNothingIsCalledAndTheRestIsTheSame) {
  int other = 0;
  for (const framework::NativeWindow window :
       {framework::NativeWindow{},
        framework::NativeWindow{framework::NativeWindow::Kind::Other, &other},
        framework::NativeWindow{framework::NativeWindow::Kind::Win32, nullptr}}) {
    desktop.outlines.clear();
    App& app = create(window);
    EXPECT_TRUE(desktop.outlines.empty());
    EXPECT_TRUE(app.current_result);
    application.reset();
  }
}

// Both outline calls are still made when they fail, and the first password is still created at
// full length.
TEST_F(CreateAppTest, AFailingOutlineCallChangesNothingElse) {
  desktop.outline_succeeds = false;
  int window = 0;
  App& app = create({framework::NativeWindow::Kind::Win32, &window});
  EXPECT_EQ(desktop.outlines.size(), 2u);
  ASSERT_TRUE(app.current_result);
  EXPECT_EQ(app.current_result->visible_length, 32u);
}

// The history holds exactly the current result, the counter is 1, and the status is the English
// CREATED text with no error.
TEST_F(CreateAppTest, FirstResultIsA32CharacterPasswordInTheHistory) {
  store_language(u"en");
  App& app = create();
  ASSERT_TRUE(app.current_result);
  EXPECT_EQ(app.current_result->kind, generator::SecretKind::Password);
  EXPECT_EQ(app.current_result->visible_length, 32u);
  ASSERT_EQ(app.session_history.size(), 1u);
  EXPECT_EQ(app.session_history.front().identity(), app.current_result.identity());
  EXPECT_EQ(app.created_count, 1u);
  EXPECT_EQ(app.status, texts::CREATED.english);
  EXPECT_FALSE(app.status_is_error);
  EXPECT_TRUE(app.dark_theme);
}

// A stored en overrides an earlier Russian; the stored code de gives Russian, and the first status
// then uses the Russian text.
TEST_F(CreateAppTest, TheStoredLanguageIsReadAgain) {
  ui_language = UiLanguage::Russian;
  store_language(u"en");
  create();
  EXPECT_EQ(ui_language, UiLanguage::English);
  application.reset();

  store_language(u"de");
  ui_language = UiLanguage::English;
  App& app = create();
  EXPECT_EQ(ui_language, UiLanguage::Russian);
  EXPECT_EQ(app.status, texts::CREATED.russian);
}

TEST_F(CreateAppTest, InstallsTheFontsAndTheDarkTheme) {
  create();
  const toolkit::Context& context = runner.context();
  EXPECT_EQ(context.fonts().families, program_fonts().families);
  EXPECT_EQ(context.options().theme_preference, toolkit::ThemePreference::Dark);
  EXPECT_EQ(context.style()->visuals.window_fill, DARK_PALETTE.window_fill);
}

// Only the random source is swapped for the failing one; with it no result, history or count
// exists, and the status shows the random-source error in English.
TEST_F(CreateAppTest, AFailingRandomSourceStillOpensTheWindowWithTheError) {
  testing::ScriptedRandomSource failing{{}, 0xFF};
  Services broken{failing, clipboard, clock, registry, desktop};
  framework::CreationContext creation{runner.context(), {}};
  store_language(u"en");
  application = create_app(creation, broken);
  App& app = static_cast<VoranApplication&>(*application).app();
  EXPECT_FALSE(app.current_result);
  EXPECT_TRUE(app.session_history.empty());
  EXPECT_EQ(app.created_count, 0u);
  EXPECT_TRUE(app.status_is_error);
  EXPECT_EQ(app.status, texts::ERROR_RANDOM_SOURCE_UNAVAILABLE.english);
}

// The clear colour is 8, 8, 8 with alpha 180, each over 255; auto-save runs every 30 seconds,
// toolkit memory is not persisted and save writes no values.
TEST_F(CreateAppTest, AnswersTheFramework) {
  create();
  const framework::Application& answers = *application;
  const std::array<float, 4> clear = answers.clear_color(runner.context().style()->visuals);
  EXPECT_EQ(clear, (std::array{8.0f / 255.0f, 8.0f / 255.0f, 8.0f / 255.0f, 180.0f / 255.0f}));
  EXPECT_EQ(answers.auto_save_interval(), (platform::Duration{30, 0}));
  EXPECT_FALSE(answers.persist_toolkit_memory());
  framework::Storage storage;
  application->save(storage);
  EXPECT_TRUE(storage.values.empty());
}

// This goes through the runner's own create path, and a single frame already leaves the CREATED
// status in place.
TEST_F(CreateAppTest, FramesRunTheClipboardTickBeforeTheInterface) {
  runner.create(
      [&](framework::CreationContext& creation) { return create_app(creation, services); });
  App& app = static_cast<VoranApplication&>(runner.application()).app();
  runner.frame();
  EXPECT_EQ(app.status, localized(texts::CREATED));
  runner.finish();
}

}  // namespace
}  // namespace voran::ui
