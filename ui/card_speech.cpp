#include "card_speech.h"

#include "card_status.h"
#include "qt_values.h"
#include "scene.h"

namespace pamuroko::ui {

// The words are the scene's, worked out in the core for both front ends.
QString spokenProblem(const QString& caption) { return toQString(pamuroko::spokenProblem(caption.toStdU16String())); }

QString cardStatus(const Form1State& state, int index) {
  return toQString(spokenStatus(pamuroko::cardStatus(state, index)));
}

}  // namespace pamuroko::ui
