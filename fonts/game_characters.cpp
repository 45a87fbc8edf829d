// Prints, in UTF-8 on one line, every character the game writes in its own
// faces: the problems, the instructions, the warning, the stopwatch's time,
// every caption of the three windows' scenes, and the lines of the files
// given as arguments (a front end's own words; '#' starts a comment line).
// The embedded faces are cut down to exactly these.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "card_status.h"
#include "form1.h"
#include "instructions.h"
#include "null_canvas.h"
#include "problems.h"
#include "scene.h"
#include "still_sources.h"
#include "stopwatch.h"

namespace {

using pamuroko::Text;

// The warning, as the game shows it: after a press on a card with cards on
// both sides.
Text warningCaption() {
  pamuroko::StillClock clock;
  pamuroko::NoDraws random;
  pamuroko::NullCanvas canvas;
  pamuroko::Form1 form1(clock, random, canvas);
  form1.form1Load();
  form1.form1Activate();
  for (int card = 0; card < pamuroko::cardCount; ++card) {
    if (pamuroko::cardStatus(form1.state(), card) != pamuroko::CardStatus::blockedOnBothSides) continue;
    form1.lbl5MouseDown(card, pamuroko::buttons::left);
    return form1.state().lbltyuui.caption;
  }
  return {};
}

// The captions of the windows and of every element on them, each window
// as it first shows.
std::vector<Text> sceneCaptions() {
  pamuroko::StillClock clock;
  pamuroko::NoDraws random;
  pamuroko::NullCanvas canvas;
  pamuroko::App app(clock, random, canvas);
  std::vector<Text> captions;
  const auto add = [&] {
    for (const pamuroko::WindowScene& window : pamuroko::buildScene(app, pamuroko::Focus{}).windows) {
      captions.push_back(window.caption);
      for (const pamuroko::Element& element : window.elements) captions.push_back(element.caption);
    }
  };
  add();
  app.mnuasobikataClick();
  add();
  app.command1Click();
  app.mnugameClick();
  add();
  return captions;
}

std::u16string fromUtf8(const std::string& bytes) {
  std::u16string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? byte : byte & (0x3Fu >> (length - 1));
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < bytes.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    text += static_cast<char16_t>(code);  // the game writes nothing outside the BMP
    i += static_cast<std::size_t>(length);
  }
  return text;
}

void putUtf8(std::ostream& out, char16_t c) {
  if (c < 0x80) {
    out << static_cast<char>(c);
  } else if (c < 0x800) {
    out << static_cast<char>(0xC0 | (c >> 6)) << static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out << static_cast<char>(0xE0 | (c >> 12)) << static_cast<char>(0x80 | ((c >> 6) & 0x3F))
        << static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  std::set<char16_t> shown;
  const auto add = [&](std::u16string_view text) { shown.insert(text.begin(), text.end()); };

  for (const Text& problem : pamuroko::problemTable()) add(problem);
  for (std::u16string_view line : pamuroko::instructionLines()) add(line);
  const Text warning = warningCaption();
  if (warning.empty()) {
    std::cerr << "game_characters: no card of the deal is blocked on both sides\n";
    return 1;
  }
  add(warning);
  for (const Text& caption : sceneCaptions()) add(caption);
  for (std::int64_t n = 0; n < 60; ++n) add(pamuroko::elapsedText(n * 61));  // every digit in every place

  for (int i = 1; i < argc; ++i) {
    std::ifstream captions(argv[i]);
    if (!captions) {
      std::cerr << "game_characters: cannot read " << argv[i] << '\n';
      return 1;
    }
    for (std::string line; std::getline(captions, line);)
      if (!line.empty() && line[0] != '#') add(fromUtf8(line));
  }

  for (char16_t c : shown) putUtf8(std::cout, c);
  std::cout << '\n';
  return std::cout ? 0 : 1;
}
