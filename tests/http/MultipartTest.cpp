/*
 * Builds multipart bodies from files on disk, parses them back with the engine's own parser and
 * checks that names, types and bytes survive and that bad input is refused. The fixture's parse()
 * takes the boundary from the form's Content-Type header, as a receiver would, so the headers and
 * the body have to agree.
 */
#include "engine/http/Multipart.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::MultipartBody;
using engine::MultipartPart;

class MultipartTest : public testing::Test {
  protected:
    std::filesystem::path file(const std::string& name, const std::string& content) {
        auto path = folder.path() / name;
        EXPECT_TRUE(engine::writeFileAtomically(path, content));
        return path;
    }

    static std::vector<MultipartPart> parse(const MultipartBody& form) {
        std::optional<std::string> type;
        for (const auto& header : form.headers())
            if (header.name == "Content-Type")
                type = header.value;
        EXPECT_TRUE(type);
        auto boundary = engine::multipartBoundary(type.value_or(""));
        EXPECT_TRUE(boundary);
        auto parts = engine::parseMultipart(form.body(), boundary.value_or(""));
        EXPECT_TRUE(parts);
        // The fallback values let the helper run to its end after a failed expectation: the caller
        // then gets an empty list instead of a read from an empty optional.
        return parts.value_or(std::vector<MultipartPart>{});
    }

    TempFolder folder;
};

TEST_F(MultipartTest, BodyAndHeadersCarryEveryFileIntact) {
    // A blank CRLF line, which ends the headers of a part, a line of two dashes and a NUL must all
    // pass through as plain content.
    const std::string bank = "[{\"Q\":\"中文\\\"題目\\\"\"}]\r\n\r\n--\n" + std::string(1, '\0') + "end";
    MultipartBody form;
    ASSERT_TRUE(form.addHeader("Customer-Header", "Custom Header Value"));
    ASSERT_TRUE(form.addFile("myfile", file("bank.json", bank), "application/json", "12345.json"));
    ASSERT_TRUE(form.addFile("extra", file("empty.txt", ""), "", "empty.txt"));

    auto headers = form.headers();
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0], (engine::HttpHeader{"Customer-Header", "Custom Header Value"}));
    EXPECT_TRUE(headers[1].value.starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(parse(form), (std::vector<MultipartPart>{{"myfile", "12345.json", "application/json", bank},
                                                       {"extra", "empty.txt", "", ""}}));
}

TEST_F(MultipartTest, ContentHoldingTheBoundaryGetsAnotherBoundary) {
    MultipartBody form;
    ASSERT_TRUE(form.addFile("a", file("a.json", "first"), "application/json", "a.json"));
    std::string type = form.headers().back().value;
    // This is the closing delimiter of the boundary now in use. If the form kept that boundary, a
    // parser would see the form end inside the content of b.
    std::string clash = "\r\n--" + *engine::multipartBoundary(type) + "--\r\n";
    ASSERT_TRUE(form.addFile("b", file("b.json", clash), "application/json", "b.json"));
    // Adding a file can change the boundary, so headers() must be read again after the last
    // addFile.
    EXPECT_NE(form.headers().back().value, type);
    auto parts = parse(form);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].content, "first");
    EXPECT_EQ(parts[1].content, clash);
}

// A line break or a quote in a name would end the part's header early and let the text
// write headers of its own.
TEST_F(MultipartTest, RefusesNamesThatCouldBreakTheHeaders) {
    auto path = file("bank.json", "[]");
    struct Case {
        std::string fieldName, contentType, fileName;
    };
    for (const Case& c : std::vector<Case>{{"my\nfile", "application/json", "1.json"},
                                           {"myfile", "application/json", "1.json\r\nX-Evil: 1"},
                                           {"my\"file", "application/json", "1.json"},
                                           {"myfile", "application/json", "1\".json"},
                                           {"myfile", "application/json\r\n", "1.json"}}) {
        MultipartBody form;
        EXPECT_FALSE(form.addFile(c.fieldName, path, c.contentType, c.fileName)) << c.fieldName << c.fileName;
        // A refused file must not leave a half-added part behind.
        EXPECT_TRUE(form.parts().empty());
    }
    MultipartBody form;
    EXPECT_FALSE(form.addFile("myfile", folder.path() / "missing.json", "application/json", "1.json"));
    EXPECT_FALSE(form.addHeader("Customer-Header", "value\r\nX-Evil: 1"));
    EXPECT_FALSE(form.addHeader("Bad\nName", "value"));
    // A colon ends a header's name, so it cannot be part of one.
    EXPECT_FALSE(form.addHeader("Name:", "value"));
    EXPECT_FALSE(form.addHeader("", "value"));
    EXPECT_EQ(form.headers().size(), 1u) << "only the content type";
}

TEST(MultipartParse, RejectsBodiesOfAnotherForm) {
    EXPECT_FALSE(engine::multipartBoundary("application/json"));
    EXPECT_FALSE(engine::multipartBoundary("multipart/form-data"));
    // The type is matched without regard to case, the charset is passed over, and the quotes are
    // removed while the space between them stays.
    EXPECT_EQ(engine::multipartBoundary("Multipart/Form-Data; charset=utf-8; boundary=\"x y\""), "x y");
    // The first body has no delimiter at all. The second opens a part but stops before any closing
    // delimiter, so a body cut short is refused as a whole.
    EXPECT_FALSE(engine::parseMultipart("no parts here", "xyz"));
    EXPECT_FALSE(
        engine::parseMultipart("--xyz\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\ncut", "xyz"));
}

} // namespace
