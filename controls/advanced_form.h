#pragma once
// The base of the program's windows: every form is built through C_TAdvancedForm::Create, which
// constructs the window and then applies the font fallback. The windows are designed with
// "Tahoma"; where that face is missing the form and its principal controls switch to
// "MS Sans Serif". The decision is made once per run and kept in GameIntegers 7 (0 undecided,
// 10 installed, 11 not installed).
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace controls {

inline constexpr const char* kDesignFont = "Tahoma";
inline constexpr const char* kFallbackFont = "MS Sans Serif";
inline constexpr int kFontInstalled = 10;
inline constexpr int kFontMissing = 11;

// The font probe (the installed-font test by default); tests count or script it. nullptr restores
// the default.
void setFontProbe(std::function<bool(std::string_view face)> probe);

// 10 or 11: the stored decision, asking the probe only when none is stored yet.
int fnFormFontDecision();

// The face a form is designed with once the decision is made: "Tahoma", or the fallback. A form
// that sets it before making its children spares the fallback below a change of font on every
// child it already has.
const char* fnFormFontFamily();

// Switches a constructed form to the fallback font when the decision says so; the components that
// exist now are visited, later ones are not.
void fnApplyFormFontFallback(QWidget& form);

// Makes "Tahoma" and "MS Sans Serif" draw with an installed face, so that the windows look alike
// whichever name a control ends up with.
void fnRegisterFontSubstitutes();

class C_TAdvancedForm {
 public:
  // A ready window of the class asked for, owned by `owner` (when given), with the font fallback
  // applied. The form's constructor takes the owner first, then `args`.
  template <class Form, class... Args>
  static std::unique_ptr<Form> Create(QWidget* owner, Args&&... args) {
    auto form = std::make_unique<Form>(owner, std::forward<Args>(args)...);
    fnApplyFormFontFallback(*form);
    return form;
  }
};

}  // namespace controls
