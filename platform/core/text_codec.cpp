#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace plat {
namespace {

// glibc's CP932 table carries the NEC and IBM extension rows, the user area
// and half-width kana, and maps the usual look-alikes typed on other systems
// (U+301C wave dash, U+2212 minus) onto their CP932 codes.
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

// One converter per direction and thread: opening one costs far more than a
// map file's worth of conversions.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of `in`; on failure returns nothing and reports the input
  // offset where conversion stopped.
  std::optional<std::string> run(std::string_view in, std::size_t outPerIn,
                                 std::size_t* badOffset) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * outPerIn + 4, '\0');
    // iconv's interface takes char** but never writes through the input.
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    while (srcLeft > 0) {
      if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) {
        const std::size_t used = out.size() - dstLeft;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dstLeft = out.size() - used;
        continue;
      }
      // EILSEQ (invalid sequence) or EINVAL (sequence cut off by the end).
      if (badOffset) *badOffset = static_cast<std::size_t>(src - in.data());
      return std::nullopt;
    }
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& toUtf8() {
  thread_local Converter c(kUtf8, kCp932);
  return c;
}

Converter& toCp932() {
  thread_local Converter c(kCp932, kUtf8);
  return c;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> cp932ToUtf8(std::string_view bytes, std::size_t* badOffset) {
  // One CP932 byte or pair becomes at most three UTF-8 bytes.
  return toUtf8().run(bytes, 3, badOffset);
}

std::optional<std::string> utf8ToCp932(std::string_view text) {
  return toCp932().run(text, 1, nullptr);
}

bool cp932CanEncode(std::string_view text) { return utf8ToCp932(text).has_value(); }

std::size_t utf8CharLen(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 6) return 2;
  if ((lead >> 4) == 14) return 3;
  if ((lead >> 3) == 30) return 4;
  return 1;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) {
    if (!isContinuation(static_cast<unsigned char>(c))) ++n;
  }
  return n;
}

std::string utf8Substr(std::string_view text, std::size_t start, std::size_t count) {
  std::size_t pos = 0;
  std::size_t chars = 0;
  auto advance = [&] {
    ++pos;
    while (pos < text.size() && isContinuation(static_cast<unsigned char>(text[pos]))) ++pos;
  };
  while (pos < text.size() && chars < start) {
    advance();
    ++chars;
  }
  const std::size_t from = pos;
  for (std::size_t taken = 0; pos < text.size() && taken < count; ++taken) advance();
  return std::string(text.substr(from, pos - from));
}

}  // namespace plat
