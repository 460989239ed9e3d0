// The address check of the cross-promotion feed: what may be opened as a link or fetched as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/FeedAddress.h"

namespace {

TEST(FeedAddress, OnlyOnePlainWebAddressOfUtf8TextPasses) {
    const std::string longest = "https://a.example/" + std::string(FeedAddress::kMaxLength - 18, 'x');
    struct Case {
        std::string text;
        std::string refusal;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {"https://store.example.com/game1", ""},
        {"HTTP://store.example.com/?id=1&x=%20", ""},
        {"https://example.com/caf\xc3\xa9/\xe6\x97\xa5", ""},  // non-ASCII text is fine
        {"https://example.com/\xc2\xa0", ""},                  // U+00A0 is the first character after C1
        {longest, ""},
        {longest + "x", "it is longer than 8000 bytes"},
        {"ftp://example.com/", "it is not an http:// or https:// address"},
        {"javascript:alert(1)", "it is not an http:// or https:// address"},
        {"https://", "it names no host"},
        {"https:///path", "it names no host"},
        {"https://a.example/ https://b.example/", "it holds a space"},
        {"https://a.example/\x1b[31m", "it holds a control character"},  // ESC
        {"https://a.example/\x07", "it holds a control character"},      // BEL
        {"https://a.example/\t", "it holds a control character"},        // TAB
        {"https://a.example/\x7f", "it holds a control character"},      // DEL
        {"https://a.example/\xc2\x80", "it holds a control character"},  // U+0080
        {"https://a.example/\xc2\x85", "it holds a control character"},  // U+0085, next line
        {"https://a.example/\xc2\x9b"
         "31m",
         "it holds a control character"},                                // U+009B, CSI
        {"https://a.example/\xc2\x9f", "it holds a control character"},  // U+009F
        {"https://a.example/\x9b"
         "31m",
         "it is not UTF-8 text"},                                    // a lone C1 byte
        {"https://a.example/\xe0\x82\x9b", "it is not UTF-8 text"},  // U+009B written over-long
        {"https://a.example/\xc0\x9b", "it is not UTF-8 text"},
        {"https://a.example/\xed\xa0\x80", "it is not UTF-8 text"},      // a surrogate
        {"https://a.example/\xf4\x90\x80\x80", "it is not UTF-8 text"},  // past U+10FFFF
        {"https://a.example/\xc3", "it is not UTF-8 text"},              // cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FeedAddress::Refusal(c.text), c.refusal) << c.text;
        EXPECT_EQ(FeedAddress::IsWebAddress(c.text), c.refusal.empty()) << c.text;
    }
}

TEST(FeedAddress, ABodyIsTrimmedOfBlanksAndLineEndsAndSaysWhyItHoldsNoAddress) {
    std::string reason;
    EXPECT_EQ(FeedAddress::FromBody(" \thttps://a.example/x\r\n", &reason), "https://a.example/x");
    EXPECT_EQ(FeedAddress::FromBody("\r\n \n", &reason), "");
    EXPECT_EQ(reason, "it is empty");
    EXPECT_EQ(FeedAddress::FromBody("https://a.example/\xc2\x85x\n", &reason), "");
    EXPECT_EQ(reason, "it holds a control character");
    EXPECT_EQ(FeedAddress::FromBody("https://a.example/\x1b"), "");  // the reason is optional
}

}  // namespace
