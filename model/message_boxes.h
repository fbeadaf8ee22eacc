#pragma once
// The notices every part of the program shows: the information box, the refusal beep, the fatal
// box for a missing program file, and the advice boxes whose "Don't show this message box again"
// choice is remembered per key in the player's preferences file.
#include <string>
#include <string_view>

namespace model {

inline constexpr std::string_view kShowMessagesSection = "Show_Messages";
inline constexpr std::string_view kShowConfirmationsSection = "Show_Confirmations";

// Advice keys in use.
namespace AdviceKey {
inline constexpr std::string_view ScreenUnder256Colors = "Screen_Under_256_Colors";
inline constexpr std::string_view CardsMedium640x480 = "Msg_Cards_Medium_640x480";
inline constexpr std::string_view CardsMedium800x600 = "Msg_Cards_Medium_800x600";
inline constexpr std::string_view CardsMedium1024x768 = "Msg_Cards_Medium_1024x768";
inline constexpr std::string_view CardsLarge = "Msg_Cards_Large";
inline constexpr std::string_view ExtraLargeCards = "Msg_Extra_Large_Cards";
inline constexpr std::string_view FullScreenHelp = "Full_Screen_Help";
inline constexpr std::string_view SaveCustomDecks = "Dir_Save_Custom_Decks";
}  // namespace AdviceKey

// Picture pages of the information advice.
inline constexpr int kAdviceColorPage = 0;
inline constexpr int kAdviceScreenPage = 1;

void fnShowMessage(std::string_view text);
// The refusal signal; every caller passes 0, the default system sound.
void fnBeep(int soundType = 0);
// Returns when the file exists; otherwise shows "Cannot find file:" with its path and ends the
// program with a non-zero exit code.
void fnRequireFile(std::string_view fileName);
// The information advice, unless [Show_Messages] `key` is "N".
void fnShowAdvice(std::string_view message, std::string_view key, int picturePage);
// The confirmation advice, unless [Show_Confirmations] `key` is "N" (then true at once).
// True only when OK closed it.
bool fnShowConfirmAdvice(std::string_view message, std::string_view key, bool withCancel);

}  // namespace model
