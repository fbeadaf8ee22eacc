#pragma once
// The two panels of the cribbage games on the main window's table: the deals panel (a tip, the
// deals remaining, the score to win) and the score panel (crib, hand and totals by category).
#include <QFrame>
#include <map>
#include <string>

#include "engine/cribbage_family.h"

class QLabel;

namespace ui {

class CribbagePanelWidgets final : public engine::CribbagePanels {
 public:
  explicit CribbagePanelWidgets(QWidget* table);
  ~CribbagePanelWidgets() override;

  void place(bool visible, int x, int y, int gap) override;
  void setDealsLeft(const std::string& text) override;
  void setInfo(const std::string& text) override;
  void showScore(const rules::CribbageScore& crib, const rules::CribbageScore& hand, int previous) override;
  void hideScore() override;

  QFrame* pnlCribbage = nullptr;   // the scores
  QFrame* pnlCribbage2 = nullptr;  // tip, deals remaining, score to win
  // The value labels by name ("lbl_C_Fifteen", "lbl_T_HisNobs", "lbl_Total", "lblCribbageNumDeals"...).
  QLabel* label(const std::string& name) const;

 private:
  std::map<std::string, QLabel*> labels_;
};

}  // namespace ui
