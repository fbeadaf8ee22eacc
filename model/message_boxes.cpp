#include "model/message_boxes.h"

#include "model/data_folder.h"
#include "platform/core/notifier.h"
#include "platform/core/paths.h"

namespace model {
namespace {

// Only an exact "N" silences an advice; anything else, a missing key included, shows it.
bool silenced(const platform::ProfileFile& preferences, std::string_view section, std::string_view key) {
  return preferences.readString(section, key, "Y") == "N";
}

}  // namespace

void fnShowMessage(std::string_view text) { platform::notifier().information(text); }

void fnBeep(int) { platform::notifier().beep(); }

void fnRequireFile(std::string_view fileName) {
  if (platform::fileExists(fileName)) return;
  std::string text = "Cannot find file:\r";
  text += fileName;
  text += "\rCopy the file into the directory that above is specified\ror reinstall the program.";
  platform::fatalExit("Error", text);
}

void fnShowAdvice(std::string_view message, std::string_view key, int picturePage) {
  platform::ProfileFile preferences = PreferencesFile();
  if (silenced(preferences, kShowMessagesSection, key)) return;
  platform::AdviceRequest request;
  request.text = message;
  request.picturePage = picturePage;
  if (platform::notifier().advice(request).dontShowAgain) preferences.writeString(kShowMessagesSection, key, "N");
}

bool fnShowConfirmAdvice(std::string_view message, std::string_view key, bool withCancel) {
  platform::ProfileFile preferences = PreferencesFile();
  if (silenced(preferences, kShowConfirmationsSection, key)) return true;
  platform::AdviceRequest request;
  request.text = message;
  request.confirmation = true;
  request.withCancel = withCancel;
  const platform::AdviceAnswer answer = platform::notifier().advice(request);
  // The choice is kept whichever button closed the box.
  if (answer.dontShowAgain) preferences.writeString(kShowConfirmationsSection, key, "N");
  return answer.ok;
}

}  // namespace model
