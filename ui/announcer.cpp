#include "announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace pamuroko::ui {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setFixedSize(0, 0);
  setFocusPolicy(Qt::NoFocus);
  window->installEventFilter(this);
}

void Announcer::say(const Utterance& words) {
  if (words.count == said_.count) return;
  said_ = words;
  if (words.text.empty()) return;
  pending_ = true;
  speakWhenActive();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate && pending_)
    // After the focus that the activation gives.
    QTimer::singleShot(0, this, &Announcer::speakWhenActive);
  return QWidget::eventFilter(watched, event);
}

void Announcer::speakWhenActive() {
  if (pending_ && window()->isActiveWindow()) speak();
}

void Announcer::speak() {
  pending_ = false;
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* notification = bar ? bar->child(0) : nullptr;
  if (!notification) return;
  // Hidden first, so that the same words said again show it anew.
  showing_ = false;
  QAccessibleEvent hidden(notification, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  showing_ = true;
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace pamuroko::ui
