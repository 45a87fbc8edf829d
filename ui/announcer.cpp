/*
 * Queues one utterance for a screen reader and releases it when the window is active. New words
 * try at once through speakWhenActive; words still pending try again after an activation event of
 * the window. Speaking clears the pending mark, signals the words, and then raises the
 * accessibility events only while accessibility is in use.
 */
#include "announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

#include "qt_values.h"

namespace pamuroko::ui {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setFixedSize(0, 0);
  setFocusPolicy(Qt::NoFocus);
  window->installEventFilter(this);
  afterActivation_.setSingleShot(true);
  // Fires once control is back in the event loop; a second activation event before that restarts
  // the timer, so the words are spoken once.
  afterActivation_.setInterval(0);
  connect(&afterActivation_, &QTimer::timeout, this, &Announcer::speakWhenActive);
}

void Announcer::say(const Utterance& words) {
  // The count decides, so equal words under a new count are spoken again.
  if (words.count == said_.count) return;
  said_ = words;
  if (words.text.empty()) return;
  pending_ = true;
  speakWhenActive();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::ActivationChange;
  if (watched == window() && activation && pending_)
    // After the focus that the activation gives.
    afterActivation_.start();
  return QWidget::eventFilter(watched, event);
}

void Announcer::speakWhenActive() {
  if (pending_ && window()->isActiveWindow()) speak();
}

void Announcer::speak() {
  pending_ = false;
  showing_ = true;
  emit spoken(toQString(said_.text));
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* notification = bar ? bar->child(0) : nullptr;
  if (!notification) return;
  // Hidden first, so that the same words said again show it anew.
  QAccessibleEvent hidden(notification, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace pamuroko::ui
