#include "controls/advanced_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/game_model.h"
#include "support/model_fixture.h"

namespace {

// A link label is a label: it follows the form like one.
class LinkLabel : public QLabel {
 public:
  using QLabel::QLabel;
};

QFont fontNamed(const char* family) {
  QFont font;
  font.setFamily(family);
  return font;
}

// A form designed like the program's windows: the form in "Tahoma" and one control of each kind
// with its own font.
class TestForm : public QWidget {
 public:
  explicit TestForm(QWidget* owner, const char* formFont = "Tahoma") : QWidget(owner) {
    setFont(fontNamed(formFont));
    auto* layout = new QVBoxLayout(this);
    add<QLabel>("label", layout);
    add<LinkLabel>("linkLabel", layout);
    add<QGroupBox>("groupBox", layout);
    add<QPushButton>("button", layout);
    add<QFrame>("panel", layout);
    add<QStackedWidget>("notebook", layout);
    add<QComboBox>("combo", layout);
    add<QCheckBox>("checkBox", layout);
    add<QRadioButton>("radio", layout);
    add<QLineEdit>("edit", layout);
    add<QTextEdit>("memo", layout);
    add<QListWidget>("listBox", layout);
    add<QTreeWidget>("tree", layout);
    add<QTableWidget>("grid", layout);
    auto* inherits = new QLabel(this);
    inherits->setObjectName("inheritingLabel");
    layout->addWidget(inherits);
    auto* arial = add<QLabel>("arialLabel", layout);
    arial->setFont(fontNamed("Arial"));
    auto* lower = add<QLabel>("lowerCaseLabel", layout);
    lower->setFont(fontNamed("tahoma"));
  }

  template <class W>
  W* add(const char* name, QVBoxLayout* layout) {
    auto* widget = new W(this);
    widget->setObjectName(name);
    widget->setFont(fontNamed("Tahoma"));
    layout->addWidget(widget);
    return widget;
  }

  QString family(const char* name) const { return findChild<QWidget*>(name)->font().family(); }
};

class AdvancedFormTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    controls::setFontProbe([this](std::string_view face) {
      ++probes;
      EXPECT_EQ(face, "Tahoma");
      return installed;
    });
  }
  void TearDown() override {
    controls::setFontProbe(nullptr);
    ModelTest::TearDown();
  }

  bool installed = false;
  int probes = 0;
};

TEST_F(AdvancedFormTest, WithTahomaInstalledNoFontChangesAndFontsAreProbedOncePerRun) {
  installed = true;
  auto first = controls::C_TAdvancedForm::Create<TestForm>(nullptr);
  auto second = controls::C_TAdvancedForm::Create<TestForm>(nullptr);
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::FontDecision), controls::kFontInstalled);
  EXPECT_EQ(first->font().family(), "Tahoma");
  for (const char* name : {"label", "button", "panel", "combo", "inheritingLabel"})
    EXPECT_EQ(second->family(name), "Tahoma") << name;
}

TEST_F(AdvancedFormTest, WithoutTahomaThePrincipalControlsSwitchAndTheOthersKeepTheirFont) {
  auto form = controls::C_TAdvancedForm::Create<TestForm>(nullptr);
  auto again = controls::C_TAdvancedForm::Create<TestForm>(nullptr);
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::FontDecision), controls::kFontMissing);
  EXPECT_EQ(form->font().family(), "MS Sans Serif");
  struct Case {
    const char* name;
    const char* family;
  };
  const Case cases[] = {
      {"label", "MS Sans Serif"},  {"linkLabel", "MS Sans Serif"}, {"groupBox", "MS Sans Serif"}, {"button", "MS Sans Serif"},
      {"panel", "MS Sans Serif"},  {"notebook", "MS Sans Serif"}, {"combo", "MS Sans Serif"},
      {"inheritingLabel", "MS Sans Serif"},
      {"checkBox", "Tahoma"},      {"radio", "Tahoma"},           {"edit", "Tahoma"},
      {"memo", "Tahoma"},          {"listBox", "Tahoma"},         {"tree", "Tahoma"},
      {"grid", "Tahoma"},          {"arialLabel", "Arial"},       {"lowerCaseLabel", "tahoma"},
  };
  for (const Case& c : cases) EXPECT_EQ(form->family(c.name), c.family) << c.name;
  // Only the name changes.
  EXPECT_EQ(form->findChild<QLabel*>("label")->font().pointSize(), QFont().pointSize());
}

TEST_F(AdvancedFormTest, AFormInAnotherFaceStillSwitchesWhileItsOtherControlsKeepTheirs) {
  auto form = controls::C_TAdvancedForm::Create<TestForm>(nullptr, "Arial");
  EXPECT_EQ(form->font().family(), "MS Sans Serif");
  EXPECT_EQ(form->family("arialLabel"), "Arial");
}

TEST_F(AdvancedFormTest, TabbedNotebooksGoByTheirTabFont) {
  struct Case {
    const char* tabFont;
    const char* expectedFont;
    const char* expectedTabFont;
  };
  for (const Case& c : {Case{"Tahoma", "MS Sans Serif", "MS Sans Serif"}, Case{"Arial", "Tahoma", "Arial"}}) {
    class NotebookForm : public QWidget {
     public:
      NotebookForm(QWidget* owner, const char* tabFont) : QWidget(owner) {
        setFont(fontNamed("Tahoma"));
        notebook = new QTabWidget(this);
        notebook->setFont(fontNamed("Tahoma"));
        notebook->addTab(new QWidget, "Page");
        notebook->tabBar()->setFont(fontNamed(tabFont));
      }
      QTabWidget* notebook;
    };
    auto withTabs = controls::C_TAdvancedForm::Create<NotebookForm>(nullptr, c.tabFont);
    EXPECT_EQ(withTabs->notebook->font().family(), c.expectedFont) << c.tabFont;
    EXPECT_EQ(withTabs->notebook->tabBar()->font().family(), c.expectedTabFont) << c.tabFont;
  }
}

TEST_F(AdvancedFormTest, ControlsMadeAfterConstructionAreNotVisited) {
  auto form = controls::C_TAdvancedForm::Create<TestForm>(nullptr);
  auto* later = new QLabel(form.get());
  later->setFont(fontNamed("Tahoma"));
  EXPECT_EQ(later->font().family(), "Tahoma");
}

}  // namespace
