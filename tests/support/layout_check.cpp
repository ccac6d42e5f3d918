#include "tests/support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace sx::test {

namespace {

// A control a person reads or uses as one thing; what it is made of inside is its own.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QScrollBar*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w);
}

QString NameOf(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
      name = QStringLiteral("label \"%1\"").arg(label->text());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
      name = QStringLiteral("button \"%1\"").arg(button->text());
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
      name = QStringLiteral("frame \"%1\"").arg(group->title());
    } else {
      name = QString::fromLatin1(w->metaObject()->className());
    }
  }
  return name;
}

QRect InWindow(const QWidget* w, const QWidget* window) {
  return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// What of the window the widget can draw on: its parents clip it.
QRect ClipOf(const QWidget* w, const QWidget* window) {
  QRect clip = window->rect();
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
    clip &= InWindow(p, window);
  }
  return clip;
}

QString Plain(QString caption) {
  // "&Load" shows as "Load"; "&&" as "&".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return caption;
}

// The room a text box has for its text.
int LineEditRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  // The line edit keeps a pixel free on each side of its text.
  return contents.width() - margins.left() - margins.right() - 2;
}

int ComboRoom(const QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.rect = combo->rect();
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  return field.width() - 4;
}

int Advance(const QWidget* w, const QString& text) {
  return w->fontMetrics().horizontalAdvance(text);
}

struct Seen {
  std::vector<QWidget*> controls;
  std::vector<QGroupBox*> frames;
  std::vector<QTabWidget*> tabs;
};

void Collect(QWidget* parent, Seen* seen) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || !w->isVisible()) continue;
    if (qobject_cast<QMenuBar*>(w) || qobject_cast<QTabBar*>(w)) continue;
    if (IsControl(w)) {
      seen->controls.push_back(w);
      continue;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) seen->frames.push_back(frame);
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) seen->tabs.push_back(tabs);
    Collect(w, seen);
  }
}

bool Inside(const QWidget* w, const QWidget* ancestor) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (p == ancestor) return true;
  }
  return false;
}

// What is cut off of a text that needs `need` where the control has less.
QString TooSmall(const QWidget* w, const QString& text, QSize need) {
  if (need.width() <= w->width() && need.height() <= w->height()) return {};
  return QStringLiteral("\"%1\" needs %2 x %3 and has %4 x %5")
      .arg(text)
      .arg(need.width())
      .arg(need.height())
      .arg(w->width())
      .arg(w->height());
}

// Whether the control's own text (caption, label, shown value) has the room it needs.
QString CutText(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (!label->pixmap().isNull()) {
      const QSize picture = label->pixmap().deviceIndependentSize().toSize();
      if (picture.width() > label->width() || picture.height() > label->height()) {
        return QStringLiteral("its picture is cut off");
      }
      return {};
    }
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) {
      if (label->heightForWidth(label->width()) > label->height()) {
        return QStringLiteral("its text is cut off after %1 pixels of %2")
            .arg(label->height())
            .arg(label->heightForWidth(label->width()));
      }
      return {};
    }
    return TooSmall(label, label->text(), label->minimumSizeHint());
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    // A box that shows a path of any length shows it whole when the pointer rests on it.
    if (edit->toolTip() == edit->text()) return {};
    if (Advance(edit, edit->text()) > LineEditRoom(edit)) {
      return QStringLiteral("\"%1\" does not fit").arg(edit->text());
    }
    return {};
  }
  if (auto* combo = qobject_cast<const QComboBox*>(w)) {
    QStringList texts = {combo->currentText()};
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    for (const QString& t : texts) {
      if (Advance(combo, t) > ComboRoom(combo)) {
        return QStringLiteral("\"%1\" does not fit").arg(t);
      }
    }
    return {};
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    return TooSmall(w, static_cast<const QAbstractButton*>(w)->text(), w->sizeHint());
  }
  if (auto* button = qobject_cast<const QPushButton*>(w)) {
    const QString caption = Plain(button->text());
    const int need = Advance(button, caption) + 6;
    if (need > button->width() || button->fontMetrics().height() > button->height()) {
      return QStringLiteral("\"%1\" needs %2 pixels and has %3")
          .arg(caption)
          .arg(need)
          .arg(button->width());
    }
  }
  return {};
}

}  // namespace

std::vector<std::string> LayoutProblems(QWidget* window, const std::vector<BoxWidth>& boxes,
                                        const QString& where) {
  std::vector<QString> problems;
  auto problem = [&](const QString& text) {
    problems.push_back(where + QStringLiteral(": ") + text);
  };

  if (window->width() > kScreenWidth || window->height() > kScreenHeight) {
    problem(QStringLiteral("the window is %1 x %2, larger than %3 x %4")
                .arg(window->width())
                .arg(window->height())
                .arg(kScreenWidth)
                .arg(kScreenHeight));
  }
  Seen seen;
  Collect(window, &seen);

  for (QWidget* c : seen.controls) {
    const QRect r = InWindow(c, window);
    if (!ClipOf(c, window).contains(r)) {
      problem(NameOf(c) + QStringLiteral(" lies partly outside what holds it"));
    }
    const QString cut = CutText(c);
    if (!cut.isEmpty()) problem(NameOf(c) + QStringLiteral(": ") + cut);
  }
  for (size_t i = 0; i < seen.controls.size(); ++i) {
    const QRect a = InWindow(seen.controls[i], window);
    for (size_t j = i + 1; j < seen.controls.size(); ++j) {
      if (a.intersects(InWindow(seen.controls[j], window))) {
        problem(NameOf(seen.controls[i]) + QStringLiteral(" and ") + NameOf(seen.controls[j]) +
                QStringLiteral(" are drawn over each other"));
      }
    }
  }
  for (QGroupBox* frame : seen.frames) {
    const QRect f = InWindow(frame, window);
    if (!ClipOf(frame, window).contains(f)) {
      problem(NameOf(frame) + QStringLiteral(" lies partly outside what holds it"));
    }
    if (Advance(frame, Plain(frame->title())) + 16 > frame->width()) {
      problem(NameOf(frame) + QStringLiteral(": its caption is cut off"));
    }
    for (QWidget* c : seen.controls) {
      if (!Inside(c, frame) && f.intersects(InWindow(c, window))) {
        problem(NameOf(c) + QStringLiteral(" is drawn over ") + NameOf(frame));
      }
    }
    for (QGroupBox* other : seen.frames) {
      if (other < frame && !Inside(other, frame) && !Inside(frame, other) &&
          f.intersects(InWindow(other, window))) {
        problem(NameOf(frame) + QStringLiteral(" and ") + NameOf(other) +
                QStringLiteral(" are drawn over each other"));
      }
    }
  }
  for (QTabWidget* tabs : seen.tabs) {
    const int need = tabs->tabBar()->sizeHint().width();
    if (need > tabs->width()) {
      problem(NameOf(tabs) +
              QStringLiteral(": its tabs need %1 pixels and have %2").arg(need).arg(tabs->width()));
    }
  }
  for (const BoxWidth& b : boxes) {
    auto* edit = qobject_cast<const QLineEdit*>(b.box);
    if (!edit || !edit->isVisible()) continue;
    const int need = Advance(edit, b.widest);
    const int room = LineEditRoom(edit);
    if (need > room) {
      problem(NameOf(edit) + QStringLiteral(": its widest value \"%1\" needs %2 pixels and has %3")
                                 .arg(b.widest)
                                 .arg(need)
                                 .arg(room));
    } else if (room > 3 * need + 24) {
      problem(NameOf(edit) +
              QStringLiteral(" is %1 pixels wide, far wider than its widest value \"%2\" (%3)")
                  .arg(edit->width())
                  .arg(b.widest)
                  .arg(need));
    }
  }
  std::vector<std::string> out;
  for (const QString& p : problems) out.push_back(p.toStdString());
  return out;
}

namespace {

void Settle(QWidget* window) {
  QApplication::processEvents();
  if (window->layout()) window->layout()->activate();
  QApplication::processEvents();
}

}  // namespace

void ForEachPage(QWidget* window, const std::function<void(const QString&)>& look) {
  window->show();
  Settle(window);
  std::vector<QStackedWidget*> stacks;
  const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
  for (QStackedWidget* s : window->findChildren<QStackedWidget*>()) {
    if (!qobject_cast<QTabWidget*>(s->parentWidget())) stacks.push_back(s);
  }
  if (tabs.isEmpty() && stacks.empty()) {
    look(QStringLiteral("window"));
    return;
  }
  for (QTabWidget* t : tabs) {
    for (int i = 0; i < t->count(); ++i) {
      t->setCurrentIndex(i);
      Settle(window);
      look(QStringLiteral("%1 %2 %3").arg(t->objectName()).arg(i).arg(Plain(t->tabText(i))));
    }
    t->setCurrentIndex(0);
  }
  for (QStackedWidget* s : stacks) {
    for (int i = 0; i < s->count(); ++i) {
      s->setCurrentIndex(i);
      Settle(window);
      look(QStringLiteral("%1 %2").arg(s->objectName()).arg(i));
    }
    s->setCurrentIndex(0);
  }
  Settle(window);
}

void SavePicture(QWidget* window, const QString& folder, const QString& name) {
  QDir().mkpath(folder);
  QString file = name;
  for (QChar& c : file) {
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')) {
      c = QLatin1Char('_');
    }
  }
  window->grab().save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
}

}  // namespace sx::test
