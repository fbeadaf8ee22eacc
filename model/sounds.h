#pragma once
// The program's sounds: WAVE resources of the picture library, played on one channel. A sound
// plays only when the master switch (settings record 141) is "Y" and the caller's event switch is
// on; a name the library does not hold stops the sound in progress.
#include <string_view>

namespace model {

// The sound flags of the platform's player, as callers combine them.
namespace SoundFlag {
inline constexpr int Async = 1;
inline constexpr int NoDefault = 2;
inline constexpr int Memory = 4;
inline constexpr int Loop = 8;
inline constexpr int NoStop = 16;
inline constexpr int NoWait = 8192;
}  // namespace SoundFlag

// Settings record positions of the event switches (each mirrors a [Preference] Sounds_ key).
namespace SoundSwitch {
inline constexpr int About = 142;
inline constexpr int Autoplay = 143;
inline constexpr int GameWon = 144;
inline constexpr int NewGame = 145;
inline constexpr int Redo = 146;
inline constexpr int Restart = 147;
inline constexpr int Shuffle = 149;
inline constexpr int Undo = 151;
inline constexpr int HiScores = 171;
inline constexpr int NewHiScores = 174;
inline constexpr int Pairing = 175;
inline constexpr int Stock = 176;
inline constexpr int Tableau = 177;
inline constexpr int FaceUp = 180;
inline constexpr int CardDown = 181;
inline constexpr int CardUp = 182;
inline constexpr int Redeal = 183;
inline constexpr int Foundation = 184;
inline constexpr int RedealWithoutAnimation = 252;
}  // namespace SoundSwitch

// Plays the named WAVE of the picture library with the flags (Async, Loop, NoStop as above);
// when there is no such sound, stops the one playing.
void fnPlayWave(std::string_view name, int flags);
// Asynchronous: returns at once; replaces the sound playing.
void fnPlaySound(std::string_view name, bool enabled);
// Returns when the sound has ended; plays nothing while another sound is playing.
void fnPlaySoundWait(std::string_view name, bool enabled);
// Repeats until another sound or fnStopSound ends it.
void fnPlaySoundLoop(std::string_view name, bool enabled);
// Stops the sound playing (only while the master switch is "Y").
void fnStopSound();
// At start-up: [Preference] Sounds_Enabled (default "Y") into the master switch, then "Splash"
// when [Preference] Sounds_Splash (default "Y") is "Y".
void fnInitSounds();

}  // namespace model
