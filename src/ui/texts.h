// Every user-visible text of the program, each kept with its translation. A text is chosen from
// `ui_language` when it is used: every frame for what is drawn, once for a status line when the
// line is set.
#pragma once

#include <string_view>

namespace voran::ui {

// One user-visible text in both languages. Both views point at string literals, which live for the
// whole program, so a Text can be stored or passed around freely.
struct Text {
  std::string_view english;
  std::string_view russian;
};

// The text in the current language.
std::string_view localized(const Text& text);

namespace texts {

// Kinds.
inline constexpr Text KIND_PASSWORD{"Password", "Пароль"};
// These kind names read the same in both languages, so they are plain views rather than Text
// values.
inline constexpr std::string_view KIND_PIN = "PIN";
inline constexpr std::string_view KIND_HEX = "HEX";
inline constexpr std::string_view KIND_URL_SAFE = "URL-safe";
inline constexpr std::string_view KIND_FERNET = "Fernet";

// One description per kind, in the same order as the kind names above.
inline constexpr Text DESCRIPTION_PASSWORD{
    "Letters, digits and special characters. Adjustable length and compatibility.",
    "Буквы, цифры, спецсимволы. Настраиваемая длина и совместимость."};
// Says the same as PIN_NOTE: a PIN never gets hidden characters.
inline constexpr Text DESCRIPTION_PIN{"Numeric PIN. Digits only, no hidden characters.",
                                      "Числовой PIN. Только цифры, без скрытых символов."};
inline constexpr Text DESCRIPTION_HEX{
    "Equivalent of openssl rand -hex N. Each byte becomes two characters 0–9, a–f.",
    "Аналог openssl rand -hex N. Каждый байт записывается двумя символами 0–9, a–f."};
inline constexpr Text DESCRIPTION_URL_SAFE{
    "Equivalent of secrets.token_urlsafe(N). Base64url without “=” for links and API tokens.",
    "Аналог secrets.token_urlsafe(N). Base64url без «=» — для ссылок и API-токенов."};
inline constexpr Text DESCRIPTION_FERNET{
    "Python cryptography.fernet key: 32 random bytes in base64url with “=”.",
    "Ключ Python cryptography.fernet: 32 случайных байта в base64url с «=»."};

// Counted characters: English singular and plural; Russian one, few and many.
inline constexpr std::string_view CHARS_ONE_EN = "char";
// English needs two forms for a count and Russian three. Nothing here chooses among them; the
// caller picks the form from the number.
inline constexpr std::string_view CHARS_OTHER_EN = "chars";
inline constexpr std::string_view CHARS_ONE_RU = "символ";
inline constexpr std::string_view CHARS_FEW_RU = "символа";
inline constexpr std::string_view CHARS_MANY_RU = "символов";

// Language switch.
inline constexpr Text LANGUAGE_STORED{"Interface language: English.", "Язык интерфейса: русский."};
// Shown when the language choice could not be stored; it warns that the choice will not survive a
// restart.
inline constexpr Text LANGUAGE_NOT_STORED{"Language was not saved; it will reset on restart.",
                                          "Язык не сохранён; после перезапуска сбросится."};

// Create and copy.
inline constexpr Text CREATED{"Created locally. Nothing is saved to disk.",
                              "Создано локально. Ничего не сохраняется на диск."};
// Refusal to copy while the settings no longer match the result on screen.
inline constexpr Text COPY_REFUSED_PARAMS_CHANGED{"Parameters changed. Press “Create” first.",
                                                  "Параметры изменены. Сначала нажмите «Создать»."};
inline constexpr Text CLIPBOARD_UNAVAILABLE{
    "The clipboard is busy or unavailable. Try again.",
    "Буфер обмена занят или недоступен. Попробуйте ещё раз."};
// The 30 seconds appears as written text here, in COPY_HOVER and in HISTORY_COPY_HOVER. A change
// to the clear delay has to be made in all three by hand.
inline constexpr Text COPIED{"Copied · auto-clear in 30 seconds.",
                             "Скопировано · автоочистка через 30 секунд."};

// Generation errors.
inline constexpr Text ERROR_LENGTH_OUT_OF_RANGE{
    "Password length must be between 1 and 256 characters.",
    "Длина пароля должна быть от 1 до 256 символов."};
// The limits in these messages (length 1 to 256, hidden 0 to 256, token 1 to 1024 bytes) are
// written as text. They must be kept in step with the ranges the inputs accept, and with
// LENGTH_HOVER.
inline constexpr Text ERROR_MIN_DIGITS_EXCEED_LENGTH{
    "Minimum digits cannot exceed the password length.",
    "Минимум цифр не может превышать длину пароля."};
inline constexpr Text ERROR_HIDDEN_OUT_OF_RANGE{"Hidden characters must be between 0 and 256.",
                                                "Допустимо от 0 до 256 скрытых символов."};
inline constexpr Text ERROR_TOKEN_SIZE_OUT_OF_RANGE{"Token size must be between 1 and 1024 bytes.",
                                                    "Размер токена должен быть от 1 до 1024 байт."};
// Covers the case where the random source fails and nothing is generated.
inline constexpr Text ERROR_RANDOM_SOURCE_UNAVAILABLE{
    "The system random source is unavailable. No secret was created.",
    "Системный источник случайности недоступен. Секрет не создан."};

// Clipboard clear.
inline constexpr Text CLIPBOARD_CLEARED{"Clipboard cleared.", "Буфер обмена очищен."};
// One of three outcomes of the timed clear. This one means the clipboard held something else by
// then, so it was left untouched.
inline constexpr Text CLIPBOARD_CHANGED_ELSEWHERE{
    "The clipboard already contains something else — it was not changed.",
    "В буфере уже другое содержимое — оно не изменено."};
// The third outcome: the clear failed because the clipboard was busy, and the user is asked to
// clear it by hand.
inline constexpr Text CLIPBOARD_BUSY{"Couldn't clear the busy clipboard. Clear it manually.",
                                     "Не удалось очистить занятый буфер. Очистите его вручную."};

// Shown in a message box when the window cannot open.
inline constexpr Text STARTUP_FAILED{
    "VORAN could not start. The interface requires an OpenGL 2.1 or newer driver.",
    "Не удалось открыть VORAN. Для интерфейса нужен драйвер с поддержкой OpenGL 2.1 или новее."};

// Title bar. The title and the button symbols are the same in both languages.
inline constexpr std::string_view TITLE_TEXT = "VORAN / tamsik prod.";
// Each button caption names the language it switches to: "RU" while the interface is English, "EN"
// while it is Russian.
inline constexpr std::string_view LANGUAGE_BUTTON_IN_ENGLISH = "RU";
inline constexpr std::string_view LANGUAGE_BUTTON_IN_RUSSIAN = "EN";
// Each tooltip likewise names the other language.
inline constexpr Text LANGUAGE_TOOLTIP{"Switch to Russian", "Переключить на английский"};
// The theme button names the other theme.
inline constexpr Text THEME_BUTTON_WHILE_DARK{"light", "день"};
// Following the rule above: "dark" is shown while the theme is light.
inline constexpr Text THEME_BUTTON_WHILE_LIGHT{"dark", "ночь"};
inline constexpr Text THEME_TOOLTIP{"Switch theme", "Сменить тему"};
// These window-button symbols are shared by both languages, so they are plain views.
inline constexpr std::string_view MINIMIZE_SYMBOL = "\u2500";
inline constexpr Text MINIMIZE_TOOLTIP{"Minimize", "Свернуть"};
// The same square whether the window is maximised or not.
inline constexpr std::string_view MAXIMIZE_SYMBOL = "\u25A1";
inline constexpr Text MAXIMIZE_TOOLTIP{"Maximize / restore", "Развернуть / восстановить"};
inline constexpr std::string_view CLOSE_SYMBOL = "\u00D7";
inline constexpr Text CLOSE_TOOLTIP{"Close", "Закрыть"};

// Footer. The version line's template is not translated: "voran " + version + " / tamsik prod.".
inline constexpr std::string_view VERSION_LINE_BEFORE = "voran ";
// For version v the line reads VERSION_LINE_BEFORE, then v, then VERSION_LINE_AFTER, e.g. "voran "
// + "1.2" + VERSION_LINE_AFTER.
inline constexpr std::string_view VERSION_LINE_AFTER = " / tamsik prod.";
inline constexpr Text VERSION_TOOLTIP{
    "Secrets are created and stay local. VORAN makes no network requests; the browser opens only "
    "when you click the channel link.",
    "Секреты создаются и остаются локально. VORAN сам не обращается к сети; браузер открывается "
    "только по вашему клику на ссылку канала."};
inline constexpr Text CHANNEL_TOOLTIP{"Open the tamsik channel in a browser",
                                      "Открыть канал tamsik в браузере"};
// Both end with the channel's address; the failure line has no final full stop.
inline constexpr Text CHANNEL_OPENING_BEFORE{"Opening ", "Открываю "};
// The address sits between the two parts, giving "Opening " + address + " in the browser.".
inline constexpr Text CHANNEL_OPENING_AFTER{" in the browser.", " в браузере."};
// Ends in a space so the address can follow directly.
inline constexpr Text CHANNEL_FAILED{"Couldn't open the browser. Address: ",
                                     "Не удалось открыть браузер. Адрес: "};

// The page. A "{}" in a text is replaced by a number when it is drawn (fill_count).
inline constexpr Text TAGLINE{"passwords / tokens / keys", "пароли / токены / ключи"};
inline constexpr Text RESULT_HEADING{"result", "результат"};
// Heading used instead of RESULT_HEADING when the result was made with settings that have since
// changed.
inline constexpr Text RESULT_HEADING_PARAMS_CHANGED{"result / previous settings",
                                                    "результат / прежние параметры"};
inline constexpr Text HIDE_VALUE{"hide", "скрыть"};
// Caption of the toggle while the value is hidden; HIDE_VALUE is shown while it is visible.
inline constexpr Text SHOW_VALUE{"show", "показать"};
inline constexpr Text MASK_HOVER{
    "Hidden value. Press “show” above the result to display it.",
    "Скрытое значение. Нажмите «показать» над результатом, чтобы увидеть его."};
inline constexpr Text SECRET_NOT_CREATED{"Secret not created", "Секрет не создан"};
// fill_count puts the number of hidden characters in place of "{}", so 6 gives "+ 6 hidden · sites
// may strip them on paste".
inline constexpr Text HIDDEN_INSERTED_NOTE{"+ {} hidden · sites may strip them on paste",
                                           "+ {} скрытых · сайты могут удалить их при вставке"};
// The entropy label: the prefix, the rounded bits, the unit.
inline constexpr std::string_view ENTROPY_AT_LEAST = "≥";
// Prefixes for the entropy label. The at-least sign fits the lower-bound estimate that
// ENTROPY_HOVER describes for passwords.
inline constexpr std::string_view ENTROPY_EXACT = "=";
inline constexpr Text UNIT_BITS{"bits", "бит"};
inline constexpr Text ENTROPY_HOVER{
    "For a password this is a conservative lower-bound estimate. Hidden characters are not "
    "included.",
    "Для пароля показана консервативная нижняя оценка энтропии. Скрытые символы в неё не "
    "включены."};
// Placed between the parts of the result's info line.
inline constexpr std::string_view INFO_SEPARATOR = " · ";
// By StrengthLevel, weakest first.
inline constexpr Text STRENGTH_VERY_WEAK{"Very weak", "Очень слабый"};
inline constexpr Text STRENGTH_WEAK{"Weak", "Слабый"};
inline constexpr Text STRENGTH_MEDIUM{"Medium", "Средний"};
inline constexpr Text STRENGTH_GOOD{"Good", "Хороший"};
inline constexpr Text STRENGTH_STRONG{"Strong", "Сильный"};
inline constexpr Text STRENGTH_VERY_STRONG{"Very strong", "Очень сильный"};
// The same arrow symbol starts the caption in both languages.
inline constexpr Text CREATE_CAPTION{"↻ Create", "↻ Создать"};
inline constexpr Text CREATE_HOVER{"Create a new secret · Ctrl+Enter",
                                   "Создать новый секрет · Ctrl+Enter"};
inline constexpr Text COPY_CAPTION{"Copy", "Копировать"};
// Each hover names the keyboard shortcut of its button.
inline constexpr Text COPY_HOVER{"Ctrl+Shift+C · the clipboard clears after 30 seconds or on exit",
                                 "Ctrl+Shift+C · буфер очистится через 30 секунд или при выходе"};

// Settings.
inline constexpr Text SETTINGS_HEADER{"settings", "параметры"};
inline constexpr Text LENGTH_LABEL{"Length", "Длина"};
// The 1 to 256 range here must match ERROR_LENGTH_OUT_OF_RANGE.
inline constexpr Text LENGTH_HOVER{
    "1 to 256 visible characters. You can type a number.",
    "От 1 до 256 видимых символов. Можно ввести число с клавиатуры."};
inline constexpr Text MIN_DIGITS_LABEL{"Min digits", "Минимум цифр"};
inline constexpr Text TOKEN_SIZE_LABEL{"Random bytes", "Случайных байт"};
inline constexpr Text SPECIALS_CHECKBOX{"Special characters", "Спецсимволы"};
// The excluded characters are listed in the caption itself, identically in both languages.
inline constexpr Text LOOKALIKES_CHECKBOX{"Exclude look-alikes: 0 O o I l 1",
                                          "Без похожих: 0 O o I l 1"};
// Both section titles end in the six characters of the escape, not in the character itself.
inline constexpr Text ADVANCED_SECTION{"Compatibility & hidden characters",
                                       "Совместимость и скрытые символы"};
// The doubled backslash in the source is what makes the caption show the escape as text.
inline constexpr Text REPRESENTATION_SECTION{"Show hidden as \\u200B",
                                             "Показать скрытые как \\u200B"};
// This caption is the same in both languages, so it is a plain view.
inline constexpr std::string_view SHELL_FILTER_CHECKBOX = "Argon2 / docker / bash / python";
// The shell filter's hover text: before, the filtered characters separated by spaces, after.
inline constexpr Text SHELL_FILTER_HOVER_BEFORE{
    "Filter for the legacy nested PasswordHasher().hash(...) command — not hashing and not "
    "general shell escaping. Excludes ",
    "Фильтр для прежней вложенной команды PasswordHasher().hash(...), а не хеширование и не "
    "универсальное экранирование shell. Исключает "};
// Starts with a space, since it directly follows the last filtered character.
inline constexpr Text SHELL_FILTER_HOVER_AFTER{" and disables hidden characters.",
                                               " и отключает скрытые символы."};
inline constexpr Text HIDDEN_CHECKBOX{"Hidden characters", "Скрытые символы"};
inline constexpr Text HIDDEN_NOTE{
    "Hidden characters are off by default: not every site keeps them. The number of insertions "
    "is limited by available positions.",
    "Скрытые символы выключены по умолчанию: не все сайты их сохраняют. Число вставок ограничено "
    "доступными позициями."};
// Shown instead of the escaped view while the result is masked.
inline constexpr Text ESCAPED_VIEW_MASKED{"Press “show” above the result first.",
                                          "Сначала нажмите «показать» над результатом."};
inline constexpr Text PIN_NOTE{"Digits only. No hidden characters.",
                               "Только цифры. Без скрытых символов."};
inline constexpr Text FERNET_NOTE{"32 random bytes → 44 base64url characters with “=”.",
                                  "32 случайных байта → 44 символа base64url с «=»."};
inline constexpr Text FERNET_USE_NOTE{
    "For Python cryptography.fernet.Fernet. Keep the key separate from the encrypted data.",
    "Для Python cryptography.fernet.Fernet. Храните ключ отдельно от зашифрованных данных."};
inline constexpr Text PARAMS_CHANGED{"Parameters changed. Press “Create”.",
                                     "Параметры изменены. Нажмите «Создать»."};

// The session history.
inline constexpr Text HISTORY_SECTION{"Session / {}", "Сеанс / {}"};
// Confirms that only the history was cleared and the current result was kept.
inline constexpr Text HISTORY_CLEARED{"Session history cleared. The current result is kept.",
                                      "История сеанса очищена. Текущий результат сохранён."};
inline constexpr Text HISTORY_EMPTY{"History is empty.", "История пуста."};
// fill_count replaces "{}" with a count.
inline constexpr Text HISTORY_HEADER{"Up to {} values · memory only",
                                     "До {} значений · только до закрытия"};
inline constexpr Text HISTORY_CLEAR{"Clear", "Очистить"};
inline constexpr Text HISTORY_CLEAR_HOVER{
    "Delete the history from memory. The current result stays.",
    "Удалить историю из памяти. Текущий результат останется."};
inline constexpr Text HISTORY_COPY{"Copy", "Копировать"};
inline constexpr Text HISTORY_COPY_HOVER{
    "Copy this value in full, including hidden characters. Clipboard auto-clear after 30 seconds.",
    "Скопировать это значение целиком, включая скрытые символы. Автоочистка буфера — через 30 "
    "секунд."};
// Starts with the separator so it can be appended directly to a row's other text. fill_count puts
// the row's hidden count in place of "{}".
inline constexpr Text HISTORY_HIDDEN_PART{" · +{} hidden", " · +{} скрытых"};
// The mask of a row, repeated from its first character.
inline constexpr std::string_view HISTORY_MASK_SHADES[] = {"▓", "▒", "░"};

}  // namespace texts
}  // namespace voran::ui
