#include "platform/core/help_viewer.h"

namespace platform {
namespace {

class SilentHelpViewer final : public HelpViewer {
 public:
  void showTopic(std::string_view, int) override {}
  void showCustomRules(const CustomRulesPage&) override {}
};

SilentHelpViewer silent;
HelpViewer* current = &silent;

}  // namespace

HelpViewer& helpViewer() { return *current; }

void setHelpViewer(HelpViewer* viewer) { current = viewer ? viewer : &silent; }

}  // namespace platform
