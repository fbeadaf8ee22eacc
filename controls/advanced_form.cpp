#include "controls/advanced_form.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "model/colours.h"
#include "model/game_model.h"

namespace controls {
namespace {

std::function<bool(std::string_view)>& fontProbe() {
  static std::function<bool(std::string_view)> probe;
  return probe;
}

bool hasDesignFont(const QWidget& widget) { return widget.font().family() == kDesignFont; }

void useFallbackFont(QWidget& widget) {
  QFont font = widget.font();
  font.setFamily(kFallbackFont);
  widget.setFont(font);
}

// Classes whose own "Tahoma" follows the form. Classes are told apart by their exact Qt
// counterparts: a plain QFrame is a panel (a list or tree view is a frame too, and keeps its font);
// the colour combo and the radio group derive from classes that would otherwise match.
bool isPanel(const QWidget& widget) { return widget.metaObject() == &QFrame::staticMetaObject; }

bool followsByName(const QWidget& widget) {
  if (qobject_cast<const QLabel*>(&widget)) return true;
  if (qobject_cast<const QGroupBox*>(&widget)) return !widget.inherits("controls::C_TRadioGroup");
  if (qobject_cast<const QPushButton*>(&widget)) return true;
  if (isPanel(widget)) return true;
  if (qobject_cast<const QStackedWidget*>(&widget)) return true;
  if (qobject_cast<const QComboBox*>(&widget)) return !widget.inherits("controls::C_TColorComboBox");
  return widget.inherits("controls::TSortGrid");
}

void applyToComponent(QWidget& widget) {
  if (auto* notebook = qobject_cast<QTabWidget*>(&widget)) {
    // A tabbed notebook goes by its tab font, and then changes both fonts.
    QTabBar* tabs = notebook->tabBar();
    if (tabs->font().family() != kDesignFont) return;
    useFallbackFont(*notebook);
    useFallbackFont(*tabs);
    return;
  }
  if (followsByName(widget) && hasDesignFont(widget)) useFallbackFont(widget);
}

}  // namespace

void setFontProbe(std::function<bool(std::string_view face)> probe) { fontProbe() = std::move(probe); }

int fnFormFontDecision() {
  int decision = model::fnGetGameInteger(model::Integer::FontDecision);
  if (decision == kFontInstalled || decision == kFontMissing) return decision;
  const auto& probe = fontProbe();
  const bool installed = probe ? probe(kDesignFont) : model::fnFontInstalled(kDesignFont);
  decision = installed ? kFontInstalled : kFontMissing;
  model::fnSetGameInteger(model::Integer::FontDecision, decision);
  if (!installed) fnRegisterFontSubstitutes();
  return decision;
}

const char* fnFormFontFamily() { return fnFormFontDecision() == kFontMissing ? kFallbackFont : kDesignFont; }

void fnApplyFormFontFallback(QWidget& form) {
  if (fnFormFontDecision() != kFontMissing) return;
  useFallbackFont(form);
  // Every component the form holds now, in creation order; a tab bar is handled with its notebook.
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (qobject_cast<QTabBar*>(widget) && qobject_cast<QTabWidget*>(widget->parentWidget())) continue;
    applyToComponent(*widget);
  }
}

void fnRegisterFontSubstitutes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const QStringList faces{"DejaVu Sans", "Liberation Sans", "Sans Serif"};
  QFont::insertSubstitutions(kDesignFont, faces);
  QFont::insertSubstitutions(kFallbackFont, faces);
}

}  // namespace controls
