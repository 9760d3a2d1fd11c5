#pragma once

#include <string>

namespace Testing {

// Small files whose headers lie, each of which once cost the game far more memory than its size, or worse.

// 69 bytes whose header declares 8192 by 8192 pixels of red, green, blue and alpha at 16 bits each.
std::string PngThatClaimsTooMuch();
// 98 bytes with a table of Huffman codes that declares more codes than a byte can tell apart.
std::string JpegWithTooManyCodes();
// About 98 KB of progressive JPEG at 4096 by 4096 pixels in three full components, one bit for each block: the
// library would keep 96 MB of coefficients to decode it.
std::string ProgressiveJpegThatNeedsTooMuchToDecode();
// A shipped Ogg sound whose header claims 2,147,483,647 samples a second.
std::string OggAtAnImpossibleRate();

// A WAV tone and a shipped-kind FLAC file that claim 2,147,483,647 and 1,048,575 samples a second, the most that
// each can say.
std::string WavAtAnImpossibleRate();
std::string FlacAtAnImpossibleRate();

// The same bytes with the check of each whole chunk or page made right again, so that damage reaches the decoder
// rather than stopping at the first check.
std::string WithPngChecksumsMended(std::string png);
std::string WithOggChecksumsMended(std::string ogg);
std::string WithFlacChecksumsMended(std::string flac);

}  // namespace Testing
