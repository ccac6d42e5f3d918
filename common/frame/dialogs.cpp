#include "common/frame/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace sx::dialogs {

namespace {

class QtBackend : public Backend {
 public:
  void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // Lines may be separated by a carriage return alone; show them as lines.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    box.setText(shown);
    switch (icon) {
      case Icon::Information: box.setIcon(QMessageBox::Information); break;
      case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
      case Icon::None: break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }
  bool question(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
  }
  std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                               const QString& initial) override {
    bool ok = false;
    QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
  }
  std::optional<QString> openFile(QWidget* parent, const QString& title,
                                  const QString& filter) override {
    QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
  }
};

QtBackend& Real() {
  static QtBackend real;
  return real;
}

Backend* g_backend = nullptr;

Backend& Current() {
  return g_backend ? *g_backend : Real();
}

}  // namespace

void setBackend(Backend* backend) {
  g_backend = backend;
}

void message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
  Current().message(parent, title, text, icon);
}

bool question(QWidget* parent, const QString& title, const QString& text) {
  return Current().question(parent, title, text);
}

std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                             const QString& initial) {
  return Current().input(parent, title, prompt, initial);
}

QString openFilter(const QString& fileKind, const QString& pattern) {
  // A kind that already names its pattern in brackets keeps its text; the pattern given is the
  // one that filters.
  QString kind = fileKind;
  const int bracket = kind.indexOf(QChar('('));
  if (bracket > 0) kind = kind.left(bracket).trimmed();
  return kind + QStringLiteral(" (") + pattern + QStringLiteral(");;All Files (*.*)");
}

std::optional<QString> openFile(QWidget* parent, const QString& fileKind, const QString& pattern) {
  return Current().openFile(parent, QStringLiteral("Open"), openFilter(fileKind, pattern));
}

}  // namespace sx::dialogs
