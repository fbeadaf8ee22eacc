#pragma once
// Fixed-width text and number helpers. Texts are Latin-1 bytes; positions are 1-based and counts
// are in characters. Only the blank (code 32) counts as a blank.
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Text shaping.
std::string fnReplaceAt(std::string_view text, int position, int count, std::string_view newText);
std::string fnRightStr(std::string_view text, int n);
std::string fnRepeatChar(char c, int n);
std::string fnSpaces(int n);
std::string fnReplaceChar(std::string_view characterText, std::string_view replacement,
                          std::string_view text);
std::string fnPadRight(std::string_view text, int width);
std::string fnTrimRight(std::string_view text);
std::string fnTrimLeft(std::string_view text);
// The lines of every section whose header line starts with `header`, up to the next "[" line.
void fnExtractSection(std::vector<std::string>& out, const std::vector<std::string>& source,
                      std::string_view header);
// Picks the payload characters out of an interleaved value; modes other than 1..4 leave `out`.
void fnDeinterleave(std::string_view text, int mode, std::string& out);

// Numbers as text.
std::string fnFormatNumber(int width, int decimals, double value);
std::string fnZeroPad(long long number, int width);
std::string fnSecondsToTime(long long seconds, int hourWidth);
double fnPercentWon(int won, int lost);
void fnRandomDigit(std::string& out);

// The regional separators used by fnFormatNumber and fnSecondsToTime (from the system locale
// unless replaced; tests set them).
char fnDecimalSeparator();
char fnTimeSeparator();
void setRegionalSeparators(char decimal, char time);
void resetRegionalSeparators();

// Tests and arithmetic.
bool fnIsAllDigits(std::string_view text);
bool fnIsAllZeros(std::string_view text);
bool fnIsValidFileName(std::string_view name);
bool fnIsValidEmailPart(std::string_view text);
bool fnIsValidEmail(std::string_view address);
int fnIndexOfTrimmed(const std::vector<std::string>& list, std::string_view text);
inline int fnMax(int a, int b) { return a > b ? a : b; }
inline int fnMin(int a, int b) { return a < b ? a : b; }
long long fnPower(long long base, int exponent);

// Reads a whole decimal number (leading blanks and one sign allowed, trailing blanks ignored);
// false when the text holds anything else or does not fit an int.
bool parseDecimal(std::string_view text, int& value);

}  // namespace model
