// indentTags writes a page as an XML file; these cases pin the exact lines and that broken tag
// texts (missing close markers, stray markers) still end and lose no element name.
#include "indenttags.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>

namespace {

struct IndentCase {
    const char* what;
    std::string text;
    int depth;
    std::string expected;
};

TEST(IndentTags, OneElementPerLineNestedByTabs)
{
    const IndentCase cases[] = {
        {"nested, empty and following elements", "<a><b>1</b><c></c></a> <d>2</d>", 0,
         "<a>\r\n\t<b>1</b>\r\n\t<c>\r\n</a>\r\n<d>2</d>\r\n"},
        {"start depth indents every line", "<a><b>1</b></a>", 2, "\t\t<a>\r\n\t\t\t<b>1</b>\r\n\t\t</a>\r\n"},
        {"line breaks between elements dropped", "<a>1</a>\r\n<b>2</b>\r\n", 0, "<a>1</a>\r\n<b>2</b>\r\n"},
        {"value with only one marker kind stays on the line", "<a>x > y</a>", 0, "<a>x > y</a>\r\n"},
        {"text outside the elements comes last, unindented", "lead<a>1</a>tail", 0, "<a>1</a>\r\nleadtail"},
        {"loose text inside a nested value", "<a>x<b>1</b></a>", 0, "<a>\r\n\t<b>1</b>\r\nx</a>\r\n"},
        {"missing close marker: the open marker alone", "<a>1<b>2</b>", 0, "<a>\r\n<b>2</b>\r\n1"},
        {"missing close marker after loose text keeps the text", "<b>2</b>x<a>1", 0, "<b>2</b>\r\n<a>\r\nx1"},
        {"lone open marker after loose text keeps the text", "x <b>", 0, "<b>\r\nx "},
        {"close marker in front of its element", "</a><a>1</a>", 0, "</a>\r\n<a>1</a>\r\n"},
        {"no element: unchanged", "plain text", 0, "plain text"},
        {"close marker before any open one: unchanged", "a>b<c", 1, "a>b<c"},
        {"empty", "", 0, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(indentTags(text, c.depth), c.expected) << c.what;
        EXPECT_EQ(text, "") << c.what << ": the text is used up";
    }
}

// Runs work on a thread with a stack of the given size.
void onSmallStack(std::size_t stackSize, const std::function<void()>& work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackSize);
    const auto run = [](void* data) -> void* {
        (*static_cast<const std::function<void()>*>(data))();
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// The layout once recursed into every nested element and copied the rest of the text at every
// level: 20,000 levels overflowed the stack and 500 took seconds. On a stack of 256 KB, 2,000
// levels overflowed it.
TEST(IndentTags, DeepNestingNeedsNoDeepStack)
{
    constexpr int levels = 2000;
    std::string text;
    std::string expected;
    for (int k = 0; k < levels; ++k) {
        text += "<e" + std::to_string(k) + ">";
        expected += std::string(static_cast<std::size_t>(k), '\t') + "<e" + std::to_string(k) + ">" +
                    (k + 1 < levels ? "\r\n" : "x");
    }
    text += "x";
    for (int k = levels - 1; k >= 0; --k) {
        text += "</e" + std::to_string(k) + ">";
        expected += (k + 1 < levels ? std::string(static_cast<std::size_t>(k), '\t') : "") + "</e" +
                    std::to_string(k) + ">\r\n";
    }
    std::string laidOut;
    onSmallStack(256 * 1024, [&] { laidOut = indentTags(text, 0); });
    EXPECT_TRUE(laidOut == expected) << "the lines of 2,000 nested elements";
}

} // namespace
