/*
 * Lets mouse input through and stays hidden until shown itself.
 */
#include "spoken_warning.h"

namespace pamuroko::ui {

SpokenWarning::SpokenWarning(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

}  // namespace pamuroko::ui
