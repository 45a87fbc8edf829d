// Prints the page's side of the lists in web/interface.h, run at build time:
//   interface_gen js    the ES module web/interface.js
//   interface_gen css   the menu window's size for the style sheet, before any script
//   interface_gen menu  the menu window's markup, shown before the core loads
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app.h"
#include "faces.h"
#include "interface.h"
#include "null_canvas.h"
#include "scene.h"
#include "still_sources.h"

namespace {

using namespace pamuroko;

// Encodes each UTF-16 unit by itself as one to three bytes, so the text must hold no surrogate
// pairs. The unit 0x3042 takes the last branch: its top four bits give E3, the middle six 81 and
// the low six 82.
std::string utf8(const Text& text) {
  std::string out;
  for (char16_t unit : text) {
    const auto c = static_cast<unsigned>(unit);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The menu items' element ids in the page, in the order of the scene's.
const std::array<const char*, elements::mainCount> menuIds = [] {
  // Starts as null pointers; each id is then stored at its element's own slot, so the order of the
  // shared list doesn't matter. The count check in interface.h keeps the number of menu ids equal
  // to the array's length.
  std::array<const char*, elements::mainCount> ids{};
#define PAMUROKO_MENU_ID(window, name) \
  if (WindowId::window == WindowId::main) ids[elements::name] = #name;
  PAMUROKO_ELEMENT_IDS(PAMUROKO_MENU_ID)
#undef PAMUROKO_MENU_ID
  return ids;
}();

// The scene of a program just started: the menu window as it first shows.
const Scene& startScene() {
  // Built on the first call and kept until the program exits, so the returned reference stays good
  // and later calls get the same scene. The clock, draws and canvas are declared before the app
  // that is handed them, and so are destroyed after it.
  static StillClock clock;
  static NoDraws draws;
  static NullCanvas canvas;
  static const App app(clock, draws, canvas);
  static const Scene scene = buildScene(app, Focus{});
  return scene;
}

// Prints an array whose index is the enumeration's value: for Face it holds 'gothic', 'mincho', so
// a 1 from the core reads as 'mincho'. The comma after the last name is legal in JavaScript and
// adds no entry.
void names(const char* type, std::initializer_list<const char*> list) {
  std::printf("export const %s = Object.freeze([", type);
  for (const char* name : list) std::printf("'%s', ", name);
  std::printf("]);\n");
}

// The statements that read one field at `at` into record `r`.
void readField(const char* name, std::string_view kind) {
  // Each printed statement must move `at` past exactly the words the field takes, or the fields
  // after it are read from the wrong place. A text of two units at word 10 has its length there,
  // its units at 11 and 12, and leaves `at` at 13. A kind that matches none of the tests is taken
  // as an enumeration's name, and the printed line looks the word up in the array names() printed
  // under it.
  if (kind == "number")
    std::printf("      r.%s = words[at++];\n", name);
  else if (kind == "flag")
    std::printf("      r.%s = words[at++] === 1;\n", name);
  else if (kind == "points")
    std::printf("      r.%s = words[at++] / 100;\n", name);
  else if (kind == "text")
    std::printf("      r.%s = text(words, at + 1, words[at]); at += 1 + words[at];\n", name);
  else if (kind == "lines")
    std::printf(
        "      r.%s = [];\n"
        "      for (let n = words[at++]; n > 0; --n) { r.%s.push(text(words, at + 1, words[at])); at += 1 + words[at]; "
        "}\n",
        name, name);
  else
    std::printf("      r.%s = named(%.*s, words[at++], '%.*s');\n", name, static_cast<int>(kind.size()), kind.data(),
                static_cast<int>(kind.size()), kind.data());
}

// Prints one case of the reader's switch, with the lines `fields` prints in between. The printed
// braces give each case its own `r`. With `list` set, records of the tag pile up in an array;
// otherwise a later one in the same block replaces the earlier. A plain function pointer is enough
// for `fields`, as the lambdas passed capture nothing.
void record(web::Record tag, const char* into, bool list, void (*fields)()) {
  std::printf("    case %d: {\n      const r = {};\n", static_cast<int>(tag));
  fields();
  if (list)
    std::printf("      out.%s.push(r);\n", into);
  else
    std::printf("      out.%s = r;\n", into);
  std::printf("      break;\n    }\n");
}

void printModule() {
  std::printf("// Made at build time by web/interface_gen.cpp from web/interface.h; not to be edited.\n\n");
#define PAMUROKO_ENUM_NAME(name) #name,
// Expands a pair such as Face and its list into names("Face", {"gothic", "mincho",}). The arrays
// must carry the same names as the kinds in the field lists, since readField() prints those kinds
// as identifiers.
#define PAMUROKO_ENUM_NAMES(Type, LIST) names(#Type, {LIST(PAMUROKO_ENUM_NAME)});
  PAMUROKO_ENUMS(PAMUROKO_ENUM_NAMES)
#undef PAMUROKO_ENUM_NAMES
#undef PAMUROKO_ENUM_NAME

  std::printf("\n// Where the elements stand in their windows' lists.\nexport const slots = Object.freeze({\n");
#define PAMUROKO_SLOT_ENTRY(name, value) std::printf("  %s: %zu,\n", #name, value);
  PAMUROKO_SLOTS(PAMUROKO_SLOT_ENTRY)
#undef PAMUROKO_SLOT_ENTRY
  const auto slotList = [](const char* name, std::size_t (*slot)(int)) {
    // Prints an array indexed by card number that holds the element's place in the window's list,
    // worked out by calling `slot` for each card.
    std::printf("  %s: Object.freeze([", name);
    for (int i = 0; i < cardCount; ++i) std::printf("%zu, ", slot(i));
    std::printf("]),\n");
  };
  slotList("card", elements::card);
  slotList("bottomShadow", elements::bottomShadow);
  slotList("rightShadow", elements::rightShadow);
  std::printf(
      "});\n\n// The ids of the nodes of named elements, by window and place.\nexport const elementIds = "
      "Object.freeze({\n");
  // The whole id list is expanded once for each window, and only the entries whose window name
  // matches are printed. The keys are element places, so a window and an index, as an element
  // record carries them, lead to the node's id.
  for (const char* window : {"main", "form1", "form2"}) {
    std::printf("  %s: Object.freeze({", window);
#define PAMUROKO_ID_ENTRY(w, name) \
  if (std::string_view(#w) == window) std::printf(" %zu: '%s',", elements::name, #name);
    PAMUROKO_ELEMENT_IDS(PAMUROKO_ID_ENTRY)
#undef PAMUROKO_ID_ENTRY
    std::printf(" }),\n");
  }
  std::printf("});\n\n// The mouse buttons as a press reports them.\nexport const buttons = Object.freeze({");
#define PAMUROKO_BUTTON_ENTRY(name, value) std::printf(" %s: %d,", #name, value);
  PAMUROKO_BUTTONS(PAMUROKO_BUTTON_ENTRY)
#undef PAMUROKO_BUTTON_ENTRY
  std::printf(" });\n\nexport const cardCount = %d;\n\n", cardCount);
  std::printf(
      "// A title bar the page draws: its height in twips and its caption's size.\n"
      "export const titleBar = Object.freeze({ height: %d, points: %g });\n\n",
      layout::titleBarHeight, layout::titleFontPoints);
  std::printf(
      "// A pixel of the design, at 96 dpi, and a point, in twips.\n"
      "export const twipsPerDesignPixel = %d;\nexport const twipsPerPoint = %d;\n\n",
      layout::twipsPerDesignPixel, layout::twipsPerPoint);

  // The fixed part of the reader. named() throws on a value past its array, so a mismatch between
  // page and core shows at once instead of spreading as undefined. The end tag returns; the other
  // cases only break out of the switch, and the loop goes on to the next tag.
  std::printf(
      "function named(names, value, what) {\n"
      "  const name = names[value];\n"
      "  if (name === undefined) throw new Error(`the core sent ${what} ${value}, which the page does not know`);\n"
      "  return name;\n"
      "}\n\n"
      "function text(words, at, length) {\n"
      "  return length === 0 ? '' : String.fromCharCode.apply(null, words.subarray(at, at + length));\n"
      "}\n\n"
      "// The records the core wrote after an input, from word `at` of `words`.\n"
      "export function readRecords(words, at) {\n"
      "  const out = { elements: [], windows: [], warning: null, speech: null, focus: null, timers: null,\n"
      "    ended: null, clockPainted: null };\n"
      "  for (;;) {\n"
      "    switch (words[at++]) {\n"
      "    case %d:\n"
      "      return out;\n",
      static_cast<int>(web::Record::end));
// Uses only a field's name and kind. The value expressions are dropped by the preprocessor, which
// is why the lists below can be given empty arguments for the objects they would read from.
#define PAMUROKO_READ(name, kind, value) readField(#name, #kind);
  record(web::Record::element, "elements", true, [] { PAMUROKO_ELEMENT_FIELDS(PAMUROKO_READ, , , ) });
  record(web::Record::window, "windows", true, [] { PAMUROKO_WINDOW_FIELDS(PAMUROKO_READ, , ) });
  record(web::Record::warning, "warning", false, [] { PAMUROKO_WARNING_FIELDS(PAMUROKO_READ, ) });
  record(web::Record::speech, "speech", false, [] { PAMUROKO_SPEECH_FIELDS(PAMUROKO_READ, ) });
  record(web::Record::focus, "focus", false, [] { PAMUROKO_FOCUS_FIELDS(PAMUROKO_READ, ) });
  record(web::Record::timers, "timers", false, [] { PAMUROKO_TIMER_FIELDS(PAMUROKO_READ, ) });
  record(web::Record::ended, "ended", false, [] { PAMUROKO_ENDED_FIELDS(PAMUROKO_READ, ) });
  record(web::Record::clockPainted, "clockPainted", false, [] { PAMUROKO_PAINTED_FIELDS(PAMUROKO_READ, ) });
#undef PAMUROKO_READ
  // An unknown tag has to stop the reader: without its field list there is no telling where the
  // next record starts.
  std::printf(
      "    default:\n"
      "      throw new Error(`the core sent record ${words[at - 1]}, which the page does not know`);\n"
      "    }\n  }\n}\n");

  // The font is taken from the first menu item and stands for the whole menu. Captions are put
  // between single quotes as they are, so they must hold no quote or backslash.
  const WindowScene& main = startScene().window(WindowId::main);
  std::printf(
      "\n// The menu window as the program starts, for the page to show before the core is there.\n"
      "export const menu = Object.freeze({ caption: '%s', width: %d, height: %d, menuBarHeight: %d,\n"
      "  font: Object.freeze({ face: '%s', points: %g, italic: %s, bold: %s }),\n  items: Object.freeze([",
      utf8(main.caption).c_str(), main.frame.width, main.frame.height, main.menuBarHeight,
      main.elements[0].font.face == Face::gothic ? "gothic" : "mincho", main.elements[0].font.points,
      main.elements[0].font.italic ? "true" : "false", main.elements[0].font.bold ? "true" : "false");
  // Ids and captions pair up by index because menuIds is filled by the same element places the
  // scene's list uses.
  for (std::size_t i = 0; i < elements::mainCount; ++i)
    std::printf("Object.freeze({ id: '%s', caption: '%s' }), ", menuIds[i], utf8(main.elements[i].caption).c_str());
  std::printf("]) });\n");
}

// A face's families in the core's order as a CSS font-family list; the
// page's bars name the carried Gothic by the alias that may swap in late.
std::string fontFamilies(Face face, std::string_view carriedSuffix = "") {
  std::string list;
  const FaceFamilies families = familiesOf(face);
  // Each family is followed by a comma, so the generic family returned at the end closes the list.
  // Only the carried family takes the suffix: with families A and B, B carried and the suffix "
  // UI", the result is "A", "B UI", sans-serif for the Gothic.
  for (const std::string_view family : families.inOrder()) {
    list += '"';
    list += family;
    if (family == families.carried) list += carriedSuffix;
    list += "\", ";
  }
  return list + (face == Face::gothic ? "sans-serif" : "serif");
}

void printStyle() {
  const WindowScene& main = startScene().window(WindowId::main);
  // The values are bare numbers in twips. Font sizes are multiplied from points to twips so that
  // they share a unit with the window's lengths.
  std::printf(
      ":root { --title-bar: %d; --title-font: %g; --menu-width: %d; --menu-height: %d; --menu-bar: %d; "
      "--menu-font: %g; }\n",
      layout::titleBarHeight, layout::titleFontPoints * layout::twipsPerPoint, main.frame.width, main.frame.height,
      main.menuBarHeight, main.elements[0].font.points * layout::twipsPerPoint);
  std::printf(":root {\n  --gothic: %s;\n  --mincho: %s;\n  --system: system-ui, %s;\n}\n",
              fontFamilies(Face::gothic).c_str(), fontFamilies(Face::mincho).c_str(),
              fontFamilies(Face::gothic, " UI").c_str());
  // A window's own background, under its title bar and where its client
  // area shows none of its own.
  std::printf(":root { --window: rgb(%d, %d, %d); }\n", redOf(main.background), greenOf(main.background),
              blueOf(main.background));
}

void printMenu() {
  const WindowScene& main = startScene().window(WindowId::main);
  // Kept in a variable because its characters are used three times below. It goes into the markup
  // and its attributes unescaped, so it must hold no markup characters.
  const std::string caption = utf8(main.caption);
  std::printf(
      "<section class=\"window\" id=\"main\" aria-label=\"%s\">"
      "<h1 class=\"title-bar\" id=\"main-caption\">%s</h1>"
      "<nav class=\"menu-bar\" role=\"menubar\" aria-label=\"%s\">",
      caption.c_str(), caption.c_str(), caption.c_str());
  // The ids are those the script module gives for the same places, so the page can find these
  // buttons again by id. The temporary caption string lives until the printf call is over.
  for (std::size_t i = 0; i < elements::mainCount; ++i)
    std::printf("<button type=\"button\" id=\"%s\" role=\"menuitem\">%s</button>", menuIds[i],
                utf8(main.elements[i].caption).c_str());
  // A line of its own: the output is written out at line ends.
  std::printf("</nav><div class=\"client\"></div></section>\n");
}

}  // namespace

int main(int argc, char** argv) {
  // With no argument the name is empty, matches none of the three and ends in exit code 1, as an
  // unknown name does, so a build step that checks the code stops there.
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "js")
    printModule();
  else if (what == "css")
    printStyle();
  else if (what == "menu")
    printMenu();
  else
    return 1;
  return 0;
}
