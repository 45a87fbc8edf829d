/*
 * Turns two states of the game window into a readable list of their unequal fields. One pass goes
 * over the cards with their shadows and flags, a second group of calls over the single fields, and
 * each pair of values goes to one Comparison. That object drops equal pairs and collects a line
 * for each unequal one, so the text comes out in the order of the calls. Captions pass through the
 * UTF-8 conversion on the way.
 */
#include "state_differences.h"

#include <sstream>

namespace pamuroko::testing {

namespace {

class Comparison {
 public:
  template <typename Value>
  void field(const std::string& name, const Value& actual, const Value& expected) {
    if (actual == expected) return;
    out_ << name << ": " << shown(actual) << ", expected " << shown(expected) << '\n';
  }
  std::string text() const { return out_.str(); }

 private:
  // The quotes make an empty caption or spaces at its ends visible in the message.
  static std::string shown(const Text& text) { return '"' + utf8(text) + '"'; }
  static std::string shown(const DateTime& time) { return std::to_string(time.seconds) + " s"; }
  static std::string shown(Joutai joutai) { return std::to_string(static_cast<int>(joutai)); }
  // Tests for presence, so a held 0 prints as "0" and only an empty value as "none".
  static std::string shown(const std::optional<int>& at) { return at ? std::to_string(*at) : "none"; }
  static std::string shown(bool value) { return value ? "true" : "false"; }
  // Takes the numeric types that have no overload of their own. The plain overloads win on an
  // exact match, which is why a bool prints as a word and not as 1 or 0.
  template <typename Number>
  static std::string shown(Number value) {
    return std::to_string(value);
  }

  std::ostringstream out_;
};

std::string indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

}  // namespace

std::string utf8(const Text& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Joins a surrogate pair into one code point; ++i consumes the second unit so that the loop
    // does not encode it again. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, which leaves
    // below as F0 9F 98 80. The length test keeps a high surrogate at the very end from reading
    // past the text.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // Shifts bind tighter than & and |, so no brackets are needed: U+3048 gives E3 81 88.
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A field without a call here yields no line even when it differs, so a new member of Form1State
// needs its own call; otherwise sameState could fail with nothing listed.
std::string differences(const Form1State& actual, const Form1State& expected) {
  Comparison c;
  for (int i = 0; i < cardCount; ++i) {
    const Card& a = actual.card(i);
    const Card& e = expected.card(i);
    const std::string card = indexed("lbl5", i);
    c.field(card + ".caption", a.caption, e.caption);
    c.field(card + ".background", a.background, e.background);
    c.field(card + ".textColour", a.textColour, e.textColour);
    c.field(card + ".top", a.top, e.top);
    c.field(card + ".height", a.height, e.height);
    c.field(card + ".visible", a.visible, e.visible);
    // Both shadow arrays have the same type, so pointers to members let one body compare them
    // under their own names.
    for (const auto& [name, shadows] :
         {std::pair{"kage1", &Form1State::kage1}, std::pair{"kage2", &Form1State::kage2}}) {
      const Shadow& as = ofCard(actual.*shadows, i);
      const Shadow& es = ofCard(expected.*shadows, i);
      c.field(indexed(name, i) + ".top", as.top, es.top);
      c.field(indexed(name, i) + ".visible", as.visible, es.visible);
    }
    c.field(indexed("mondai", i), ofCard(actual.mondai, i), ofCard(expected.mondai, i));
    c.field(indexed("ue", i), ofCard(actual.flags.ue, i), ofCard(expected.flags.ue, i));
    c.field(indexed("migi", i), ofCard(actual.flags.migi, i), ofCard(expected.flags.migi, i));
    c.field(indexed("hidari", i), ofCard(actual.flags.hidari, i), ofCard(expected.flags.hidari, i));
  }
  c.field("lbltyuui.caption", actual.lbltyuui.caption, expected.lbltyuui.caption);
  c.field("lbltyuui.visible", actual.lbltyuui.visible, expected.lbltyuui.visible);
  c.field("lbltime.caption", actual.lbltime.caption, expected.lbltime.caption);
  c.field("lbltime.visible", actual.lbltime.visible, expected.lbltime.visible);
  c.field("pictokeiVisible", actual.pictokeiVisible, expected.pictokeiVisible);
  c.field("foreColour", actual.foreColour, expected.foreColour);
  c.field("timer1Enabled", actual.timer1Enabled, expected.timer1Enabled);
  c.field("timer2Enabled", actual.timer2Enabled, expected.timer2Enabled);
  c.field("timer3Enabled", actual.timer3Enabled, expected.timer3Enabled);
  c.field("joutai", actual.joutai, expected.joutai);
  c.field("ichimaime", actual.ichimaime, expected.ichimaime);
  c.field("nimaime", actual.nimaime, expected.nimaime);
  c.field("kotae", actual.kotae, expected.kotae);
  c.field("kesimaisuu", actual.kesimaisuu, expected.kesimaisuu);
  c.field("tenmetu", actual.tenmetu, expected.tenmetu);
  c.field("kaisi", actual.kaisi, expected.kaisi);
  c.field("keika", actual.keika, expected.keika);
  c.field("secondHandAt", actual.secondHandAt, expected.secondHandAt);
  c.field("minuteHandAt", actual.minuteHandAt, expected.minuteHandAt);
  return c.text();
}

}  // namespace pamuroko::testing
