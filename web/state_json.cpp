/*
 * Builds one JSON text from the app's state by walking it in a fixed order: window flags, game
 * variables, cards, shadows, then labels. A small writer appends to a single string and places the
 * commas itself, so the walk only has to pair its opens and closes and give a key before each
 * value inside an object. Whether a card is on the board and its status are worked out from the
 * state during the walk, not read from the card.
 */
#include "state_json.h"

#include <cstdio>

#include "card_status.h"
#include "card_visibility.h"
#include "interface.h"

namespace pamuroko::web {

namespace {

class Json {
 public:
  std::string out;

  void key(const char* name) {
    comma();
    out += '"';
    out += name;
    out += "\":";
    // The value after a key must not get a comma, so the flag is set as if a new bracket had
    // opened.
    first_ = true;
  }
  void value(long long number) {
    comma();
    out += std::to_string(number);
  }
  void value(bool flag) {
    comma();
    out += flag ? "true" : "false";
  }
  void value(const Text& text) {
    comma();
    out += '"';
    for (char16_t unit : text) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
      out += escaped;
    }
    out += '"';
  }
  // Written without escaping, so it suits only plain names such as those in statusNames.
  void value(const char* text) {
    comma();
    out += '"';
    out += text;
    out += '"';
  }
  void open(char bracket) {
    comma();
    out += bracket;
    first_ = true;
  }
  void close(char bracket) {
    out += bracket;
    first_ = false;
  }

 private:
  void comma() {
    if (!first_) out += ',';
    first_ = false;
  }
  // One flag serves every depth, because a closed bracket is itself an item of its parent: after
  // close, the next item gets a comma.
  bool first_ = true;
};

#define PAMUROKO_STATUS_NAME(name) #name,
// Indexed by the numeric status, so the list's order must match the status values, counted from 0.
const char* const statusNames[] = {PAMUROKO_CARD_STATUSES(PAMUROKO_STATUS_NAME)};
#undef PAMUROKO_STATUS_NAME

}  // namespace

std::string stateJson(const App& app) {
  Json j;
  const auto field = [&j](const char* name, const auto& value) {
    j.key(name);
    j.value(value);
  };
  const AppState& a = app.state();
  const Form1State& s = app.form1().state();
  j.open('{');
  j.key("app");
  j.open('{');
  field("mainVisible", a.mainVisible);
  field("form1Visible", a.form1Visible);
  field("form2Visible", a.form2Visible);
  field("ended", a.ended);
  j.close('}');
  j.key("form1");
  j.open('{');
  field("timer1Enabled", s.timer1Enabled);
  field("timer2Enabled", s.timer2Enabled);
  field("timer3Enabled", s.timer3Enabled);
  field("pictokeiVisible", s.pictokeiVisible);
  // The first pair's cast fixes the element type, so the other values widen to long long; a plain
  // int would be ambiguous between the number and bool overloads.
  for (const auto& [name, v] : {std::pair{"joutai", static_cast<long long>(s.joutai)},
                                {"ichimaime", s.ichimaime},
                                {"nimaime", s.nimaime},
                                {"kotae", s.kotae},
                                {"kesimaisuu", s.kesimaisuu},
                                {"tenmetu", s.tenmetu}})
    field(name, v);
  j.close('}');
  j.key("lbl5");
  j.open('[');
  for (int i = 0; i < cardCount; ++i) {
    const Card& c = s.card(i);
    j.open('{');
    field("caption", c.caption);
    field("background", static_cast<long long>(c.background));
    field("textColour", static_cast<long long>(c.textColour));
    field("top", static_cast<long long>(c.top));
    field("height", static_cast<long long>(c.height));
    field("visible", c.visible);
    field("onBoard", onBoard(s, i));
    field("status", statusNames[static_cast<std::size_t>(cardStatus(s, i))]);
    j.close('}');
  }
  j.close(']');
  for (const auto& [name, shadows] : {std::pair{"kage1", &s.kage1}, std::pair{"kage2", &s.kage2}}) {
    j.key(name);
    j.open('[');
    for (const Shadow& shadow : *shadows) {
      j.open('{');
      field("top", static_cast<long long>(shadow.top));
      field("visible", shadow.visible);
      j.close('}');
    }
    j.close(']');
  }
  for (const auto& [name, label] : {std::pair{"lbltyuui", &s.lbltyuui}, std::pair{"lbltime", &s.lbltime}}) {
    j.key(name);
    j.open('{');
    field("caption", label->caption);
    field("visible", label->visible);
    j.close('}');
  }
  j.close('}');
  return j.out;
}

}  // namespace pamuroko::web
