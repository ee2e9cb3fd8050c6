/*
 * Loads small XML texts through CXmlDocumentHelper::Load, or through VarnockXmlDocument::Load on
 * an existing document, and compares the resulting tree, version, encoding and logged errors with
 * expected values. The texts go through real files in a temporary folder, so reading in blocks is
 * exercised too. The two largest inputs run on a thread with a small stack, where work that
 * recursed once per node would crash instead of passing.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <memory>

#include "Localization/VarnockXmlDocument.h"
#include "test_support.h"

#include <wx/wfstream.h>

namespace {

// Each call writes the same doc.xml, so a second call in one folder replaces the file of the
// first. The returned pointer owns the document and is null when loading failed, which callers
// check before using it.
std::unique_ptr<VarnockXmlDocument> LoadText(const TempFolder& dir, const std::string& text) {
  const auto file = dir.write("doc.xml", text);
  return std::unique_ptr<VarnockXmlDocument>(CXmlDocumentHelper::Load(file.string(), "UTF-8"));
}

// Runs `fn` on a thread with a small stack: a recursion as deep as the input would overflow it,
// so the long and deep documents below need not be big enough to overflow the main stack.
void OnSmallStack(const std::function<void()>& fn) {
  // With 20000 nodes, 256 * 1024 bytes leave about 13 bytes per node, less than one call frame
  // needs.
  constexpr size_t kStackBytes = 256 * 1024;
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, kStackBytes), 0);
  pthread_t thread;
  const auto run = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  // The thread argument is a plain void*, so const is cast away here and put back inside `run`.
  // `fn` is passed by address, which holds because the join below outlasts the thread's use of it.
  const int created = pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&fn));
  pthread_attr_destroy(&attr);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}

// Follows the sibling links in document order. The pointers belong to the document and are valid
// while it lives; `node` must not be null.
std::vector<const VarnockXmlNode*> Children(const VarnockXmlNode* node) {
  std::vector<const VarnockXmlNode*> out;
  for (const VarnockXmlNode* c = node->GetChildren(); c; c = c->GetNext()) out.push_back(c);
  return out;
}

}  // namespace

TEST(VarnockXmlDocument, EmptyDocumentHasDefaults) {
  VarnockXmlDocument doc;
  EXPECT_EQ(doc.GetVersion(), "1.0");
  EXPECT_EQ(doc.GetEncoding(), "utf-8");
  EXPECT_EQ(doc.GetRoot(), nullptr);
}

TEST(VarnockXmlDocument, DeclarationGivesVersionAndEncoding) {
  // The first row has no declaration: the version stays empty and the encoding is the one passed
  // to Load. The last row declares a version without an encoding, and the passed encoding fills
  // the gap again.
  struct Case {
    const char* text;
    const char* version;
    const char* encoding;
  } cases[] = {
      {"<root/>", "", "UTF-8"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?>\n<root/>", "1.0", "ISO-8859-1"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><root/>", "1.0", "UTF-8"},
      {"<?xml version=\"1.0\"?><root/>", "1.0", "UTF-8"},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    auto doc = LoadText(dir, c.text);
    ASSERT_TRUE(doc) << c.text;
    EXPECT_EQ(doc->GetVersion(), c.version) << c.text;
    EXPECT_EQ(doc->GetEncoding(), c.encoding) << c.text;
    EXPECT_EQ(doc->GetRoot()->GetName(), "root");
  }
}

TEST(VarnockXmlDocument, BuildsElementsAttributesTextAndComments) {
  TempFolder dir;
  auto doc = LoadText(dir,
                      "<!-- dropped --><root a=\"1\" b=\"z&amp;y\">\n  <child/>\n  </root>");
  ASSERT_TRUE(doc);
  const VarnockXmlNode* root = doc->GetRoot();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetType(), VarnockXmlNode::ElementNode);
  EXPECT_EQ(root->GetParent(), nullptr);
  const VarnockXmlAttribute* a = root->GetAttributes();
  ASSERT_TRUE(a && a->GetNext());
  EXPECT_EQ(a->GetName(), "a");
  EXPECT_EQ(a->GetValue(), "1");
  EXPECT_EQ(a->GetNext()->GetName(), "b");
  EXPECT_EQ(a->GetNext()->GetValue(), "z&y");
  const auto kids = Children(root);
  ASSERT_EQ(kids.size(), 1u);  // whitespace leaves no text node
  EXPECT_EQ(kids[0]->GetName(), "child");
  EXPECT_EQ(kids[0]->GetParent(), root);

  // A comment between two runs of text keeps them apart: x, c and y become three children, not one
  // joined text.
  auto mixed = LoadText(dir, "<root>x<!--c-->y</root>");
  ASSERT_TRUE(mixed);
  const auto parts = Children(mixed->GetRoot());
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->GetType(), VarnockXmlNode::TextNode);
  EXPECT_EQ(parts[0]->GetName(), "text");
  EXPECT_EQ(parts[0]->GetContent(), "x");
  EXPECT_EQ(parts[1]->GetType(), VarnockXmlNode::CommentNode);
  EXPECT_EQ(parts[1]->GetName(), "comment");
  EXPECT_EQ(parts[1]->GetContent(), "c");
  EXPECT_EQ(parts[2]->GetContent(), "y");
}

TEST(VarnockXmlDocument, TextSplitByTheParserFormsOneNode) {
  // Longer than the 1024-byte read buffer, with entity and character references inside.
  const std::string run = std::string(3000, 'a') + " &lt;&#x4E2D;&gt; " + std::string(1500, 'b');
  TempFolder dir;
  auto doc = LoadText(dir, "<root>" + run + "</root>");
  ASSERT_TRUE(doc);
  const auto kids = Children(doc->GetRoot());
  ASSERT_EQ(kids.size(), 1u);
  // The bytes E4 B8 AD are U+4E2D in UTF-8, so the single node holds 3000 + 7 + 1500 = 4507 bytes.
  const std::string expected = std::string(3000, 'a') + " <\xE4\xB8\xAD> " + std::string(1500, 'b');
  EXPECT_EQ(std::string(kids[0]->GetContent().utf8_str()), expected);
}

TEST(VarnockXmlDocument, FailuresAreLoggedWithTheirLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* parserMessage;
  } cases[] = {
      {"empty", "", "XML parsing error: 'no element found' at line 1"},
      {"malformed", "<root>\n<a>\n</b></root>", "XML parsing error: 'mismatched tag' at line 3"},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"X-UNKNOWN\"?><root/>",
       "XML parsing error: 'unknown encoding' at line 1"},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    // A fresh capture for each case, so the count of two covers one load: the parser's message
    // first, then the one naming the file.
    CapturedLog log;
    const auto file = dir.write(std::string(c.name) + ".xml", c.text);
    EXPECT_EQ(CXmlDocumentHelper::Load(file.string(), "UTF-8"), nullptr) << c.name;
    ASSERT_EQ(log.errors.size(), 2u) << c.name;
    EXPECT_EQ(log.errors[0], c.parserMessage);
    EXPECT_EQ(log.errors[1], "Cannot load Strings from file '" + file.string() + "'.");
  }
}

TEST(VarnockXmlDocument, MissingFileFailsAsEmptyInput) {
  TempFolder dir;
  CapturedLog log;
  const std::string path = (dir.path() / "absent.xml").string();
  EXPECT_EQ(CXmlDocumentHelper::Load(path, "UTF-8"), nullptr);
  // The last message alone is compared, so what is logged before it stays open.
  ASSERT_FALSE(log.errors.empty());
  EXPECT_EQ(log.errors.back(), "Cannot load Strings from file '" + path + "'.");
}

TEST(VarnockXmlDocument, FailedLoadKeepsThePreviousTree) {
  TempFolder dir;
  CapturedLog log;
  VarnockXmlDocument doc;
  {
    wxFileInputStream good(dir.write("good.xml", "<?xml version=\"1.1\"?><first/>").string());
    ASSERT_TRUE(doc.Load(good, "UTF-8"));
  }
  {
    // The element is never closed, so the failure comes after parsing has begun. The tree and
    // version of the first file must survive that.
    wxFileInputStream bad(dir.write("bad.xml", "<second>").string());
    EXPECT_FALSE(doc.Load(bad, "UTF-8"));
  }
  ASSERT_TRUE(doc.GetRoot());
  EXPECT_EQ(doc.GetRoot()->GetName(), "first");
  EXPECT_EQ(doc.GetVersion(), "1.1");
  {
    wxFileInputStream next(dir.write("next.xml", "<third/>").string());
    ASSERT_TRUE(doc.Load(next, "UTF-8"));
  }
  EXPECT_EQ(doc.GetRoot()->GetName(), "third");
  // The third file has no declaration; a version left over from the first file would show here as
  // 1.1.
  EXPECT_EQ(doc.GetVersion(), "");
}

TEST(VarnockXmlDocument, ManySiblingsAreFreedWithoutDeepRecursion) {
  constexpr int kSiblings = 20000;
  std::string text = "<root>";
  for (int i = 0; i < kSiblings; ++i) text += "<e/>";
  text += "</root>";
  TempFolder dir;
  OnSmallStack([&] {
    // The document is local to this function, so it is also freed on the small stack.
    auto doc = LoadText(dir, text);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Children(doc->GetRoot()).size(), static_cast<size_t>(kSiblings));
  });
}

TEST(VarnockXmlDocument, DeeplyNestedLevelsLoadAndAreFreed) {
  constexpr int kLevels = 20000;
  std::string text = "<root>";
  for (int i = 0; i < kLevels; ++i) text += "<e>";
  text += "<entry key=\"kDeep\" value=\"deep\"/>";
  for (int i = 0; i < kLevels; ++i) text += "</e>";
  text += "<entry key=\"kTop\"/></root>";
  TempFolder dir;
  OnSmallStack([&] {
    auto doc = LoadText(dir, text);
    ASSERT_TRUE(doc);
    int depth = 0;
    const VarnockXmlNode* node = doc->GetRoot()->GetChildren();
    // Goes down through first children and stops at the innermost entry, whose name differs, after
    // 20000 steps.
    for (; node && node->GetName() == "e"; node = node->GetChildren()) ++depth;
    EXPECT_EQ(depth, kLevels);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetAttributes()->GetValue(), "kDeep");
    // The entry after all the closing tags must be a sibling of the outermost e, which shows that
    // each closing tag led back up one level.
    ASSERT_TRUE(doc->GetRoot()->GetChildren()->GetNext());
    EXPECT_EQ(doc->GetRoot()->GetChildren()->GetNext()->GetName(), "entry");
    doc.reset();  // the whole tree goes without recursing
  });
}
