#pragma once

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace pamuroko::ui {

// An accessible object that no QObject of its own stands for: a child,
// without children, of the widget that tells it. The widget outlives it.
class AccessibleLeaf : public QAccessibleInterface {
 public:
  explicit AccessibleLeaf(QWidget* owner) : owner_(owner) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 private:
  QWidget* owner_;
};

}  // namespace pamuroko::ui
