/*
 * Starts explicitly hidden, so showing its parent does not show it.
 */
#include "spoken_alert.h"

namespace pamuroko::ui {

SpokenAlert::SpokenAlert(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

}  // namespace pamuroko::ui
