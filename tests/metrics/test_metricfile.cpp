// Metric-file model and its XML writer.

#include "metricada.h"
#include "writeMetricsApi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <dirent.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Expected text for n1=10, n2=4, N1=16, N2=9. Volume is 25 * log2(14) = 95.18, Difficulty is (10
// div 2) * (9 div 4) = 10, Effort is their product, Errors agrees with Volume / 3000 = 0.03 and
// TestingTime with Effort / 18 = 52.88. Tests compare it as a whole string, so line ends and the
// space before a closing bracket count too.
const char* const kWorkedExample = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Metrics Writer V1.0 -->
<FILE Name="p.adb" Dir="/d">
<ITEMS>
<PROCEDURE Name="P" Line="1" >
<METRICS>
<METRIC Key="VG" Value="2"/>
<METRIC Key="Statements" Value="2"/>
<METRIC Key="NestedLevel" Value="2"/>
</METRICS>
</PROCEDURE>
</ITEMS>
<METRICS>
<METRIC Key="n1_n2" Value="14"/>
<METRIC Key="N1_N2" Value="25"/>
<METRIC Key="Volume" Value="95.18"/>
<METRIC Key="Difficulty" Value="10.00"/>
<METRIC Key="Effort" Value="951.84"/>
<METRIC Key="Errors" Value="0.03"/>
<METRIC Key="TestingTime" Value="52.88"/>
<METRIC Key="Total" Value="8"/>
<METRIC Key="Src1" Value="7"/>
<METRIC Key="Src2" Value="0"/>
<METRIC Key="Comment1" Value="1"/>
<METRIC Key="Comment2" Value="1"/>
<METRIC Key="Empty" Value="0"/>
</METRICS>
<OUTPUT Error="0">
</OUTPUT>
</FILE>
)";

// Reads in binary mode so that the comparison sees the bytes as stored. A path that cannot be
// opened gives an empty string, and it is then the caller's comparison that fails.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// stat follows symbolic links, so a link whose target is missing counts as absent.
bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Only the two directory links are dropped, so a temporary file left behind by the writer, even a
// hidden one, shows up in the result. readdir promises no order: callers that expect several names
// sort them first. A directory that cannot be opened gives an empty list.
std::vector<std::string> dirEntries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..")
                names.push_back(n);
        }
        ::closedir(d);
    }
    return names;
}

// Stores the four raw counts only. Volume, Difficulty and the other derived figures have no row in
// the model; they are worked out when the XML text is made.
void setFileFigures(MetricFile* f, int n1, int n2, int N1, int N2)
{
    setFileMetricValue_I18N(f, "n1", n1);
    setFileMetricValue_I18N(f, "n2", n2);
    setFileMetricValue_I18N(f, "N1", N1);
    setFileMetricValue_I18N(f, "N2", N2);
}

// In the data used here total is src1 + src2 + c1 + empty, and c2 is src2 + c1, so lines holding
// both code and comment count in src2 and again in c2. Nothing in this helper checks those sums.
void setLineFigures(MetricFile* f, int total, int src1, int src2, int c1, int c2, int empty)
{
    setFileMetricValue_I18N(f, "Total", total);
    setFileMetricValue_I18N(f, "Src1", src1);
    setFileMetricValue_I18N(f, "Src2", src2);
    setFileMetricValue_I18N(f, "Comment1", c1);
    setFileMetricValue_I18N(f, "Comment2", c2);
    setFileMetricValue_I18N(f, "Empty", empty);
}

void setItemFigures(MetricItem* item, int vg, int statements, int nested)
{
    setSourceItemMetricValue_I18N(item, "VG", vg);
    setSourceItemMetricValue_I18N(item, "Statements", statements);
    setSourceItemMetricValue_I18N(item, "NestedLevel", nested);
}

// The model of the worked example: procedure P of /d/p.adb.
MetricFile* workedExampleModel()
{
    // The caller owns the returned model; the tests hand it to keep() so that TearDown frees it.
    MetricFile* f = newMetricFile_I18N("/d/p.adb");
    // A top-level item is added with the file and a null parent; a nested one is added with a null
    // file and its parent item.
    MetricItem* p = addMetricItem_I18N(f, nullptr, MI_PROCEDURE, 1, "P");
    setItemFigures(p, 2, 2, 2);
    setFileFigures(f, 10, 4, 16, 9);
    setLineFigures(f, 8, 7, 0, 1, 1, 0);
    setObjectMetricsProperty_I18N(f, 0);
    return f;
}

// Text that ends in a newline gives one more, empty, element at the end, because split keeps empty
// parts.
std::vector<std::string> linesOf(const QString& text)
{
    std::vector<std::string> out;
    for (const QString& l : text.split('\n'))
        out.push_back(l.toStdString());
    return out;
}

// The metric lines written between the file's <METRICS> and </METRICS>.
std::vector<std::string> fileMetricLines(const QString& xml)
{
    std::vector<std::string> all = linesOf(xml);
    std::vector<std::string> out;
    size_t i = 0;
    // The file's own group follows the item list, which ends before it.
    size_t start = std::string::npos;
    // There is no break on purpose: each item may have a <METRICS> line of its own, and the last
    // match is the file's. In the worked example the first match belongs to procedure P and the
    // second to the file.
    for (i = 0; i < all.size(); ++i)
        if (all[i] == "<METRICS>")
            start = i;
    if (start == std::string::npos)
        return out;
    for (i = start + 1; i < all.size() && all[i] != "</METRICS>"; ++i)
        out.push_back(all[i]);
    return out;
}

// Key and value go in unescaped, so this suits only plain names and numbers.
std::string metricLine(const std::string& key, const std::string& value)
{
    return "<METRIC Key=\"" + key + "\" Value=\"" + value + "\"/>";
}

// Gives each test a directory of its own and a list of models to free. Google Test makes a new
// fixture object for each test, so neither dir_ nor models_ carries over from one test to the
// next.
class MetricFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = std::string(VORMELINK_TEST_TMP) + "/metfile_XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated
        // buffer rather than the string itself.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
    }

    void TearDown() override
    {
        // The models are freed here, also when an ASSERT has ended the test body early. A test
        // must therefore not free a model it has passed to keep().
        for (MetricFile* f : models_)
            freeMetricList_I18N(f);
        // Write permission is restored first, because rm cannot empty a directory that is not
        // writable. The path stands in single quotes, so it must not contain one itself.
        std::string cmd = "chmod -R u+w '" + dir_ + "' 2>/dev/null; rm -rf '" + dir_ + "'";
        (void)std::system(cmd.c_str());
    }

    // Takes over ownership and returns the same pointer, so a model can be created and registered
    // in one expression.
    MetricFile* keep(MetricFile* f)
    {
        models_.push_back(f);
        return f;
    }

    // Writes the model, checks that it succeeded and that xmllint accepts
    // the file, and returns its bytes.
    std::string writeChecked(MetricFile* f, const std::string& name = "out.met",
                             const char* lintOptions = "")
    {
        // The checks below are EXPECTs, so the bytes are returned even after a failure and the
        // caller's comparison still runs. xmllint has to be on the PATH.
        const std::string path = dir_ + "/" + name;
        EXPECT_EQ(generateMetricsFile_I18N(f, QString::fromStdString(path)), 0);
        // lintOptions goes in without quotes, so it may hold several options separated by spaces;
        // the path is quoted.
        const std::string cmd = std::string("xmllint --noout ") + lintOptions + " '" + path + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << "xmllint rejects " << path << ":\n"
                                               << readAll(path);
        return readAll(path);
    }

    std::string dir_;
    std::vector<MetricFile*> models_;
};

} // namespace

TEST_F(MetricFileTest, WorkedExampleIsWrittenByteForByte)
{
    MetricFile* f = keep(workedExampleModel());
    EXPECT_EQ(writeChecked(f, "p.adb.met"), kWorkedExample);
}

TEST_F(MetricFileTest, WorkedExampleFromTheScannerFigures)
{
    // The generation's path: the scanner's nine figures become the ten
    // file metrics of the model.
    Metrics m{};
    // The scanned fixture and the model's name are independent: the figures come from the fixture,
    // while Name and Dir in the output come from /d/p.adb below.
    const std::string src = std::string(VORMELINK_FIXTURES) + "/metrics/p.adb";
    ASSERT_EQ(metricsProcess(src.c_str(), 1, &m), 1);
    MetricFile* f = keep(newMetricFile_I18N("/d/p.adb"));
    setItemFigures(addMetricItem_I18N(f, nullptr, MI_PROCEDURE, 1, "P"), 2, 2, 2);
    setFileFigures(f, m.n1, m.n2, m.N1, m.N2);
    // Src1 takes lines with code only, Src2 lines with code and comment, Comment1 lines with
    // comment only. Comment2 is the sum of the last two, which is why nine scanner figures are
    // enough for ten metrics.
    setLineFigures(f, m.total, m.code, m.codeComment, m.comment, m.comment + m.codeComment,
                   m.blank);
    setObjectMetricsProperty_I18N(f, 0);
    EXPECT_EQ(writeChecked(f), kWorkedExample);
}

TEST_F(MetricFileTest, FileWithoutItems)
{
    MetricFile* f = keep(newMetricFile_I18N("/src/q.ads"));
    // With no items the <ITEMS> element is missing altogether, not written empty. Effort comes
    // from the unrounded Volume: 9 * log2(5) = 20.897, times 2 is 41.79, whereas the printed 20.90
    // would give 41.80. Errors is 20.897 / 3000 = 0.00697, which rounds up to 0.01.
    setFileFigures(f, 3, 2, 5, 4);
    setLineFigures(f, 6, 1, 2, 3, 5, 0);
    EXPECT_EQ(writeChecked(f), R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Metrics Writer V1.0 -->
<FILE Name="q.ads" Dir="/src">
<METRICS>
<METRIC Key="n1_n2" Value="5"/>
<METRIC Key="N1_N2" Value="9"/>
<METRIC Key="Volume" Value="20.90"/>
<METRIC Key="Difficulty" Value="2.00"/>
<METRIC Key="Effort" Value="41.79"/>
<METRIC Key="Errors" Value="0.01"/>
<METRIC Key="TestingTime" Value="2.32"/>
<METRIC Key="Total" Value="6"/>
<METRIC Key="Src1" Value="1"/>
<METRIC Key="Src2" Value="2"/>
<METRIC Key="Comment1" Value="3"/>
<METRIC Key="Comment2" Value="5"/>
<METRIC Key="Empty" Value="0"/>
</METRICS>
<OUTPUT Error="0">
</OUTPUT>
</FILE>
)");
}

TEST_F(MetricFileTest, HalsteadDerivations)
{
    struct Row
    {
        int n1, n2, N1, N2;
        std::vector<std::string> values; // n1_n2, N1_N2, Volume, Difficulty, Effort, Errors, TestingTime
    };
    // The small rows cover the edges. With n2 = 0 Difficulty is 0 and there is no division by
    // zero; with n1 = n2 = 0 Volume is 0 and no logarithm of zero reaches the output. For 1, 1, 1,
    // 1 Volume is 2 * log2(2) = 2, but 1 div 2 makes Difficulty, and so Effort and TestingTime, 0.
    const std::vector<Row> rows = {
        {3, 2, 5, 4, {"5", "9", "20.90", "2.00", "41.79", "0.01", "2.32"}},
        // Integer divisions: (5 div 2) * (7 div 3) = 2 * 2.
        {5, 3, 6, 7, {"8", "13", "39.00", "4.00", "156.00", "0.01", "8.67"}},
        {3, 0, 5, 0, {"3", "5", "7.92", "0.00", "0.00", "0.00", "0.00"}},
        {1, 0, 1, 0, {"1", "1", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {0, 0, 0, 0, {"0", "0", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {1, 1, 1, 1, {"2", "2", "2.00", "0.00", "0.00", "0.00", "0.00"}},
        {10, 4, 16, 9, {"14", "25", "95.18", "10.00", "951.84", "0.03", "52.88"}},
    };
    const char* keys[] = {"n1_n2", "N1_N2", "Volume", "Difficulty", "Effort", "Errors",
                          "TestingTime"};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.n1 << " " << r.n2 << " " << r.N1 << " " << r.N2);
        MetricFile* f = keep(newMetricFile_I18N("x.adb"));
        setFileFigures(f, r.n1, r.n2, r.N1, r.N2);
        std::vector<std::string> expected;
        for (int i = 0; i < 7; ++i)
            expected.push_back(metricLine(keys[i], r.values[size_t(i)]));
        // The line figures were never set and so are left out, which leaves just the seven
        // Halstead lines in the group.
        EXPECT_EQ(fileMetricLines(metricFileXml(f)), expected);
    }
}

TEST_F(MetricFileTest, MissingHalsteadCountDropsTheGroup)
{
    // A list without N2: rows n1, n2, N1, Total and the end marker.
    MetricFile* f = keep(newMetricFile_I18N("/d/h.adb"));
    // The array is replaced with one from new[], matching the delete[] used on the old one,
    // because the model still owns it and is freed in TearDown.
    delete[] f->metrics;
    // Each row is a value followed by its index in metricDefs. Index 3, N2, is skipped, and the
    // index -1 in the last row makes def() null, which ends the list.
    f->metrics = new MetricValue[5]{{3, 0}, {2, 1}, {5, 2}, {7, 4}, {METRIC_UNSET, -1}};
    ::testing::internal::CaptureStderr();
    const QString xml = metricFileXml(f);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error : can't find Halstead metric N2\n");
    // One missing count drops all seven Halstead lines, even n1_n2, whose two counts are present.
    // Total does not depend on them and stays.
    EXPECT_EQ(fileMetricLines(xml), std::vector<std::string>{metricLine("Total", "7")});
}

TEST_F(MetricFileTest, UnsetFiguresAreLeftOut)
{
    // The scan failed: no Halstead or line figures; an item's unset
    // figures are left out one by one.
    MetricFile* f = keep(newMetricFile_I18N("/d/p.adb"));
    MetricItem* p = addMetricItem_I18N(f, nullptr, MI_PROCEDURE, 4, "P");
    // Zero is a figure like any other and is written; only a row still holding METRIC_UNSET is
    // left out.
    setSourceItemMetricValue_I18N(p, "Statements", 0);
    increaseAnalysisError_I18N(f, "Error while processing halstead and line metrics");
    // The file's own <METRICS> pair is written even when nothing stands between its tags, unlike
    // an item's, which is dropped when the item has no figures set.
    EXPECT_EQ(writeChecked(f), R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Metrics Writer V1.0 -->
<FILE Name="p.adb" Dir="/d">
<ITEMS>
<PROCEDURE Name="P" Line="4" >
<METRICS>
<METRIC Key="Statements" Value="0"/>
</METRICS>
</PROCEDURE>
</ITEMS>
<METRICS>
</METRICS>
<OUTPUT Error="1">
Error while processing halstead and line metrics
</OUTPUT>
</FILE>
)");
}

TEST_F(MetricFileTest, SpecialCharactersAreEscaped)
{
    // The path is split at its last slash, so both the directory and the file name carry special
    // characters here.
    MetricFile* f = keep(newMetricFile_I18N("/tmp/a&b<\"c\">'d/x&\"<>'.adb"));
    MetricItem* cls = addMetricItem_I18N(f, nullptr, MI_CLASS, 1, "C&<\">");
    // The method is not given a class name; it takes the one of its parent class, so the same
    // characters must be escaped a second time in the Class attribute.
    MetricItem* m = addMetricItem_I18N(nullptr, cls, MI_METHOD, 2, "\"m\" & <n>");
    setItemFigures(m, 1, 1, 1);
    addSourceItemCallsValue_I18N(m, "f<&>", "K\"'");
    increaseAnalysisError_I18N(f, "bad <file> & \"name\"");
    increaseAnalysisError_I18N(f, "it's > 2");
    const std::string xml = writeChecked(f);
    // The apostrophe stays as it is, which is valid because the attributes are delimited by double
    // quotes.
    EXPECT_NE(xml.find("<FILE Name=\"x&amp;&quot;&lt;&gt;'.adb\" "
                       "Dir=\"/tmp/a&amp;b&lt;&quot;c&quot;&gt;'d\">\n"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<CLASS Name=\"C&amp;&lt;&quot;&gt;\" Line=\"1\" >\n"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<METHOD Name=\"&quot;m&quot; &amp; &lt;n&gt;\" Line=\"2\"  "
                       "Class=\"C&amp;&lt;&quot;&gt;\">\n"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find(" <CALL Name=\"f&lt;&amp;&gt;\" class=\"K&quot;'\" />\n"), std::string::npos)
        << xml;
    // Two messages were added, yet Error is 1: the attribute tells whether there were errors, not
    // how many. Each message has a line of its own, and quotes are escaped in this text as well.
    EXPECT_NE(xml.find("<OUTPUT Error=\"1\">\nbad &lt;file&gt; &amp; &quot;name&quot;\n"
                       "it's &gt; 2\n</OUTPUT>\n"),
              std::string::npos)
        << xml;
}

TEST_F(MetricFileTest, NonAsciiNamesAreWrittenAsUtf8)
{
    // The escapes are the UTF-8 bytes of the names, and fromUtf8 decodes them. The same bytes must
    // come back in the file, which is declared as utf-8.
    MetricFile* f = keep(newMetricFile_I18N(QString::fromUtf8("/d/\xc3\xa9t\xc3\xa9.adb")));
    setItemFigures(addMetricItem_I18N(f, nullptr, MI_FUNCTION, 3, QString::fromUtf8("F\xe2\x82\xac")),
                   1, 1, 0);
    const std::string xml = writeChecked(f);
    EXPECT_NE(xml.find("<FILE Name=\"\xc3\xa9t\xc3\xa9.adb\" Dir=\"/d\">"), std::string::npos);
    EXPECT_NE(xml.find("<FUNCTION Name=\"F\xe2\x82\xac\" Line=\"3\" >"), std::string::npos);
}

TEST_F(MetricFileTest, ItemTreeShapesAndOrder)
{
    MetricFile* f = keep(newMetricFile_I18N("/d/t.adb"));
    // New items go to the front of their siblings, so the output runs from the newest to the
    // oldest: B is written before A although A was added first and has the lower line number.
    MetricItem* a = addMetricItem_I18N(f, nullptr, MI_PACKAGE, 1, "A");
    MetricItem* b = addMetricItem_I18N(f, nullptr, MI_PROCEDURE, 20, "B");
    setItemFigures(a, 1, 0, 0);
    setItemFigures(b, 1, 2, 1);
    // A holds a block without figures but with a written child, and an
    // item with no figures and no children, which is not written.
    MetricItem* blk = addMetricItem_I18N(nullptr, a, MI_DECLARE, 5, "BLK");
    addMetricItem_I18N(nullptr, a, MI_TASK, 9, "EMPTY");
    // E is what keeps BLK in the output: BLK has no figures, so it is written without a <METRICS>
    // element, just as the container of E.
    MetricItem* inner = addMetricItem_I18N(nullptr, blk, MI_ENTRY_BODY, 6, "E");
    setSourceItemMetricValue_I18N(inner, "NestedLevel", 3);
    // An item built unattached stays out of the tree.
    MetricItem* loose = addMetricItem_I18N(nullptr, nullptr, MI_PROCEDURE, 1, "LOOSE");
    // Figures are set so that the item would be written if it had been attached somewhere by
    // mistake.
    setItemFigures(loose, 1, 1, 1);
    // No file owns an unattached item, so TearDown does not reach it and the test has to free it.
    freeMetricItems(loose);

    EXPECT_EQ(writeChecked(f), R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Metrics Writer V1.0 -->
<FILE Name="t.adb" Dir="/d">
<ITEMS>
<PROCEDURE Name="B" Line="20" >
<METRICS>
<METRIC Key="VG" Value="1"/>
<METRIC Key="Statements" Value="2"/>
<METRIC Key="NestedLevel" Value="1"/>
</METRICS>
</PROCEDURE>
<PACKAGE Name="A" Line="1" >
<METRICS>
<METRIC Key="VG" Value="1"/>
<METRIC Key="Statements" Value="0"/>
<METRIC Key="NestedLevel" Value="0"/>
</METRICS>
<ITEMS>
<DECLARE Name="BLK" Line="5" >
<ITEMS>
<ENTRY_BODY Name="E" Line="6" >
<METRICS>
<METRIC Key="NestedLevel" Value="3"/>
</METRICS>
</ENTRY_BODY>
</ITEMS>
</DECLARE>
</ITEMS>
</PACKAGE>
</ITEMS>
<METRICS>
</METRICS>
<OUTPUT Error="0">
</OUTPUT>
</FILE>
)");
}

TEST_F(MetricFileTest, ClassesMethodsCallsAndObjectMetrics)
{
    MetricFile* f = keep(newMetricFile_I18N("/d/c.cpp"));
    MetricItem* cls = addMetricItem_I18N(f, nullptr, MI_CLASS, 1, "K");
    // The destructor is added first and therefore written last, after the constructor.
    MetricItem* dtor = addMetricItem_I18N(nullptr, cls, MI_DESTRUCTOR, 9, "~K");
    MetricItem* ctor = addMetricItem_I18N(nullptr, cls, MI_CONSTRUCTOR, 5, "K");
    // An explicit class name wins over the one taken from the parent: the destructor sits inside K
    // but is written with Class="Other".
    setParentClassName_I18N(dtor, "Other");
    setSourceItemMetricValue_I18N(ctor, "VG", 1);
    setSourceItemMetricValue_I18N(ctor, "EXTCOMPCALL", 4);
    setSourceItemMetricValue_I18N(ctor, "EXTVARUSE", 5);
    setSourceItemMetricValue_I18N(dtor, "EXTVARUSE", 7);
    // A null class leaves the class attribute out of the <CALL> line. Calls are written newest
    // first like items, so f comes before g.
    addSourceItemCallsValue_I18N(ctor, "g", nullptr);
    addSourceItemCallsValue_I18N(ctor, "f", "L");
    // A method outside any class gets the empty default class name.
    MetricItem* m = addMetricItem_I18N(f, nullptr, MI_METHOD, 20, "free");
    setSourceItemMetricValue_I18N(m, "Statements", 2);

    // EXTCOMPCALL and EXTVARUSE appear because a new model has its object property set to 1; no
    // call is needed to turn them on.
    const std::string withObjects = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Metrics Writer V1.0 -->
<FILE Name="c.cpp" Dir="/d">
<ITEMS>
<METHOD Name="free" Line="20"  Class="">
<METRICS>
<METRIC Key="Statements" Value="2"/>
</METRICS>
</METHOD>
<CLASS Name="K" Line="1" >
<ITEMS>
<CONSTRUCTOR Name="K" Line="5"  Class="K">
<METRICS>
<METRIC Key="VG" Value="1"/>
<METRIC Key="EXTCOMPCALL" Value="4"/>
<METRIC Key="EXTVARUSE" Value="5"/>
</METRICS>
<CALLS>
 <CALL Name="f" class="L" />
 <CALL Name="g" />
</CALLS>
</CONSTRUCTOR>
<DESTRUCTOR Name="~K" Line="9"  Class="Other">
<METRICS>
<METRIC Key="EXTVARUSE" Value="7"/>
</METRICS>
</DESTRUCTOR>
</ITEMS>
</CLASS>
</ITEMS>
<METRICS>
</METRICS>
<OUTPUT Error="0">
</OUTPUT>
</FILE>
)";
    EXPECT_EQ(writeChecked(f, "objects.met"), withObjects);

    // Without object metrics their lines go, but the items that showed
    // only them are still written.
    setObjectMetricsProperty_I18N(f, 0);
    // The second expected text is made from the first by removing three lines. The destructor
    // keeps an empty <METRICS> pair, because its figure is set and is only hidden.
    std::string without = withObjects;
    for (const char* l : {"<METRIC Key=\"EXTCOMPCALL\" Value=\"4\"/>\n",
                          "<METRIC Key=\"EXTVARUSE\" Value=\"5\"/>\n",
                          "<METRIC Key=\"EXTVARUSE\" Value=\"7\"/>\n"}) {
        size_t at = without.find(l);
        // This must be an ASSERT: erase throws when it is given npos as its position.
        ASSERT_NE(at, std::string::npos);
        without.erase(at, std::string(l).size());
    }
    EXPECT_EQ(writeChecked(f, "plain.met"), without);
}

TEST_F(MetricFileTest, UnknownItemKindIsLeftOutWithItsSubtree)
{
    MetricFile* f = keep(newMetricFile_I18N("/d/k.adb"));
    // Kind 31 is one past the last of the 31 names listed in EveryKindHasItsElementName, and -1
    // below is one before the first, so both ends of the range are covered.
    MetricItem* bad = addMetricItem_I18N(f, nullptr, 31, 1, "BAD");
    setItemFigures(bad, 1, 1, 1);
    setItemFigures(addMetricItem_I18N(nullptr, bad, MI_PROCEDURE, 2, "CHILD"), 1, 1, 1);
    setItemFigures(addMetricItem_I18N(f, nullptr, -1, 3, "NEG"), 1, 1, 1);
    setItemFigures(addMetricItem_I18N(f, nullptr, MI_CHOICE_POINT, 4, "OK"), 1, 1, 1);

    ::testing::internal::CaptureStderr();
    // The capture works on the file descriptor, so anything xmllint printed would land in err too
    // and break the exact comparison below.
    const std::string xml = writeChecked(f);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // NEG was added after BAD and is met first. CHILD gives no message: its kind is valid, and it
    // is skipped because its parent is.
    EXPECT_EQ(err, "Unknown item type : -1\nUnknown item type : 31\n");
    EXPECT_EQ(xml.find("BAD"), std::string::npos);
    EXPECT_EQ(xml.find("CHILD"), std::string::npos);
    EXPECT_NE(xml.find("<CHOICE_POINT Name=\"OK\" Line=\"4\" >"), std::string::npos);
}

TEST_F(MetricFileTest, EveryKindHasItsElementName)
{
    // The position in this table is the kind's number. A new kind needs its name here at the same
    // position, since the loop below runs to MI_KIND_COUNT and uses k as the index.
    const char* names[] = {
        "CLASS",          "METHOD",         "FUNCTION",         "PROCEDURE",     "INTERFACE",
        "PACKAGE_SPEC",   "PACKAGE",        "PACKAGE_GEN",      "PACKAGE_INST",  "TASK_TYPE",
        "TASK_OBJECT",    "TASK",           "FUNCTION_DECL",    "FUNCTION_GEN",  "FUNCTION_INST",
        "PROCEDURE_DECL", "PROCEDURE_GEN",  "PROCEDURE_INST",   "CONSTRUCTOR",   "DESTRUCTOR",
        "PROTECTED_TYPE", "PROTECTED_OBJECT", "PROTECTED",      "ENTRY_DECL",    "ENTRY_BODY",
        "LABEL",          "DECLARE",        "STATE",            "TRANSITION",    "CAPSULE",
        "CHOICE_POINT",
    };
    for (int k = 0; k < MI_KIND_COUNT; ++k)
        EXPECT_STREQ(metricItemKindName(k), names[k]) << k;
    EXPECT_EQ(metricItemKindName(MI_KIND_COUNT), nullptr);
}

TEST_F(MetricFileTest, SettersFindOnlyTheirOwnRows)
{
    struct Row
    {
        bool onFile;
        const char* name;
        bool known;
    };
    // The file's list has rows 0 to 9 only; names are case-sensitive.
    const std::vector<Row> rows = {
        {true, "n1", true},           {true, "Empty", true},       {true, "VG", false},
        {true, "NestedLevel", false}, {true, "EXTVARUSE", false},  {true, "total", false},
        {true, "", false},            {false, "NestedLevel", true}, {false, "n1", true},
        {false, "Vg", false},         {false, "Unknown", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MetricFile* f = keep(newMetricFile_I18N("/d/s.adb"));
        MetricItem* item = addMetricItem_I18N(f, nullptr, MI_PROCEDURE, 1, "S");
        ::testing::internal::CaptureStderr();
        if (r.onFile)
            setFileMetricValue_I18N(f, r.name, 42);
        else
            setSourceItemMetricValue_I18N(item, r.name, 42);
        const std::string err = ::testing::internal::GetCapturedStderr();
        MetricValue* list = r.onFile ? f->metrics : item->metrics;
        // Counts the rows holding 42 over the whole list, up to the row whose def() is null. A
        // known name must change exactly one row and an unknown one none.
        int set = 0;
        for (int i = 0; list[i].def(); ++i)
            set += list[i].value == 42;
        if (r.known) {
            EXPECT_EQ(err, "");
            EXPECT_EQ(set, 1);
        } else {
            EXPECT_EQ(err, std::string("Warning : unknown metric name [") + r.name + "]\n");
            EXPECT_EQ(set, 0);
        }
    }
}

TEST_F(MetricFileTest, ModelCreationAndAccessors)
{
    char cwd[4096];
    // The working directory is needed for the expected directory name of a relative path.
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    MetricFile* f = keep(newMetricFile_I18N("sub/p"));
    // The full name stays as it was given, while the directory name is made absolute: "sub/p"
    // gives the working directory followed by "/sub".
    EXPECT_EQ(getMetricsSourceFullFilename_I18N(f), "sub/p");
    EXPECT_EQ(getMetricsSourceFilename_I18N(f), "p");
    EXPECT_EQ(getMetricsSourceDirname_I18N(f), QString::fromLocal8Bit(cwd) + "/sub");
    EXPECT_EQ(f->errorCount, 0);
    EXPECT_EQ(f->objectProperty, 1);
    EXPECT_EQ(f->items, nullptr);
    // Every row starts unset and refers to the definition with its own index. The row after the
    // last one has no definition; loops over the list depend on it to stop.
    for (int i = 0; i < FILE_METRIC_COUNT; ++i) {
        EXPECT_EQ(f->metrics[i].value, METRIC_UNSET);
        EXPECT_EQ(f->metrics[i].def(), &metricDefs[i]);
    }
    EXPECT_EQ(f->metrics[FILE_METRIC_COUNT].def(), nullptr);

    setMetricsSourceFilename_I18N(f, "renamed.adb");
    EXPECT_EQ(getMetricsSourceFilename_I18N(f), "renamed.adb");

    MetricItem* item = addMetricItem_I18N(f, nullptr, MI_CLASS, 7, "A");
    EXPECT_EQ(getSourceItemName_I18N(item), "A");
    EXPECT_TRUE(item->className.isNull());
    EXPECT_EQ(item->metrics[ITEM_METRIC_COUNT].def(), nullptr);
    addMetricItem_I18N(f, nullptr, MI_PROCEDURE, 8, "P");
    addMetricItem_I18N(f, nullptr, MI_CLASS, 9, "B");

    // The old entry shows that the list is emptied before it is filled. Only class items are
    // collected, so P is missing, and B comes before A because it was added later.
    QStringList names{"stale"};
    EXPECT_EQ(getMetricsClassnames_I18N(f, names), 2);
    EXPECT_EQ(names, QStringList({"B", "A"}));
    EXPECT_EQ(changeMetricsClassname_I18N(f, "A", "Z"), 1);
    EXPECT_EQ(changeMetricsClassname_I18N(f, "P", "Q"), 0); // not a class
    // A was renamed to Z above, so the old name no longer matches and the result is 0.
    EXPECT_EQ(changeMetricsClassname_I18N(f, "A", "Y"), 0);
    getMetricsClassnames_I18N(f, names);
    EXPECT_EQ(names, QStringList({"B", "Z"}));

    increaseAnalysisError_I18N(f, "one");
    increaseAnalysisError_I18N(f, "two");
    increaseAnalysisError_I18N(nullptr, "ignored");
    EXPECT_EQ(f->errorCount, 2);
    // The newline stands between messages only; the one after the last message in the XML text is
    // not stored here.
    EXPECT_EQ(f->errorText, "one\ntwo");

    // Null models write nothing and report success.
    EXPECT_EQ(generateMetricsFile_I18N(nullptr, QString::fromStdString(dir_ + "/none.met")), 0);
    EXPECT_FALSE(exists(dir_ + "/none.met"));
    freeMetricList_I18N(nullptr);
}

TEST_F(MetricFileTest, ItemTreeComparison)
{
    // Two copies of one tree; each case changes the second copy once.
    struct Tree
    {
        MetricFile* f;
        MetricItem* top1;
        MetricItem* top2;
        MetricItem* child;
    };
    // Builds a package holding a procedure, with a class beside it, and returns pointers to the
    // parts that the cases change. The lambda captures this because keep() is a member of the
    // fixture.
    auto build = [this](const char* path) {
        Tree t;
        t.f = keep(newMetricFile_I18N(path));
        t.top1 = addMetricItem_I18N(t.f, nullptr, MI_PACKAGE, 1, "A");
        t.top2 = addMetricItem_I18N(t.f, nullptr, MI_CLASS, 10, "B");
        t.child = addMetricItem_I18N(nullptr, t.top1, MI_PROCEDURE, 3, "C");
        setItemFigures(t.child, 1, 2, 3);
        setParentClassName_I18N(t.top2, "K");
        return t;
    };
    struct Case
    {
        const char* what;
        std::function<void(Tree&)> change;
        int equal;
    };
    const std::vector<Case> cases = {
        {"same", [](Tree&) {}, 1},
        {"names are not compared", [](Tree& t) { t.child->name = "OTHER"; }, 1},
        {"file name differs", [](Tree& t) { t.f->fullName = "/x/b.adb"; }, 0},
        {"kind", [](Tree& t) { t.top2->kind = MI_PACKAGE; }, 0},
        {"line", [](Tree& t) { t.child->line = 4; }, 0},
        {"class name", [](Tree& t) { setParentClassName_I18N(t.top2, "L"); }, 0},
        {"metric value", [](Tree& t) { setSourceItemMetricValue_I18N(t.child, "VG", 9); }, 0},
        {"one more child", [](Tree& t) { addMetricItem_I18N(nullptr, t.top2, MI_TASK, 2, "T"); }, 0},
        {"one more sibling", [](Tree& t) { addMetricItem_I18N(nullptr, t.top1, MI_TASK, 2, "T"); }, 0},
        {"one more top-level item", [](Tree& t) { addMetricItem_I18N(t.f, nullptr, MI_TASK, 2, "T"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both trees are built anew for each case, so a change does not carry over into the next
        // one.
        Tree a = build("/x/a.adb");
        Tree b = build("/x/a.adb");
        c.change(b);
        // Compared in both directions, because an extra item in one tree must be noticed whether
        // that tree is the first or the second argument.
        EXPECT_EQ(metricsAreEquals_I18N(a.f, b.f), c.equal);
        EXPECT_EQ(metricsAreEquals_I18N(b.f, a.f), c.equal);
    }

    MetricFile* e1 = keep(newMetricFile_I18N("/x/e.adb"));
    MetricFile* e2 = keep(newMetricFile_I18N("/x/e.adb"));
    EXPECT_EQ(metricsAreEquals_I18N(e1, e2), 1);
    addMetricItem_I18N(e2, nullptr, MI_TASK, 1, "T");
    EXPECT_EQ(metricsAreEquals_I18N(e1, e2), 0);
    // A model and a null pointer count as different, even though the model has no items.
    EXPECT_EQ(metricsAreEquals_I18N(e1, nullptr), 0);
}

TEST_F(MetricFileTest, LongSiblingChainsAndDeepTrees)
{
    MetricFile* a = keep(newMetricFile_I18N("/x/big.adb"));
    MetricFile* b = keep(newMetricFile_I18N("/x/big.adb"));
    for (MetricFile* f : {a, b}) {
        // Each model gets 200,000 siblings. Code that recursed from one sibling to the next would
        // need as many stack frames, so siblings have to be handled in a loop.
        for (int i = 0; i < 200000; ++i)
            setItemFigures(addMetricItem_I18N(f, nullptr, MI_PROCEDURE, i, "P"), 1, 1, 1);
        // items points to the newest top-level item, so the chain of 2,000 nested blocks hangs
        // below the first item to be written.
        MetricItem* parent = f->items;
        for (int d = 0; d < 2000; ++d) {
            parent = addMetricItem_I18N(nullptr, parent, MI_DECLARE, d, "D");
            setItemFigures(parent, 1, 1, d);
        }
    }
    EXPECT_EQ(metricsAreEquals_I18N(a, b), 1);
    // Deeper than xmllint's default nesting limit.
    const std::string xml = writeChecked(a, "out.met", "--huge");
    // A lower bound only: the text of one sibling with its three metrics is longer than 100 bytes,
    // so 200,000 of them exceed 20 million.
    EXPECT_GT(xml.size(), 200000u * 100u);
}

TEST_F(MetricFileTest, ExistingFileIsReplaced)
{
    const std::string path = dir_ + "/out.met";
    {
        // The old content is much longer than the new text, so any part of it that survived would
        // show up in the comparison. The inner block closes the stream before the writer runs.
        std::ofstream old(path);
        old << std::string(100000, 'x');
    }
    ::chmod(path.c_str(), 0640);
    MetricFile* f = keep(workedExampleModel());
    EXPECT_EQ(writeChecked(f), kWorkedExample);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The replacement must take over the mode of the old file, 0640, and not the default for new
    // files.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // A single entry proves that no temporary file was left beside the target.
    EXPECT_EQ(dirEntries(dir_), std::vector<std::string>{"out.met"});
}

TEST_F(MetricFileTest, SymbolicLinksStayAndTheirFileIsWritten)
{
    // The file a link names (through a second link, or not there yet) gets
    // the text; the links stay links, and nothing else is left beside them.
    struct Case
    {
        const char* what;
        bool existing;
        bool twoLinks;
    };
    for (const Case& c : {Case{"existing file", true, false}, Case{"dangling link", false, false},
                          Case{"link to a link", true, true}}) {
        SCOPED_TRACE(c.what);
        // The case's description serves as the directory name, so these paths also contain spaces.
        const std::string sub = dir_ + "/" + c.what;
        ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
        if (c.existing) {
            std::ofstream old(sub + "/real.met");
            old << "previous run\n";
            ::chmod((sub + "/real.met").c_str(), 0600);
        }
        // Kept in alphabetical order for the comparison with the sorted directory listing; mid.met
        // sorts before both and is therefore inserted at the front.
        std::vector<std::string> expected = {"out.met", "real.met"};
        if (c.twoLinks) {
            // The link targets are relative, so they must be resolved from the directory of the
            // link and not from the working directory.
            ASSERT_EQ(::symlink("real.met", (sub + "/mid.met").c_str()), 0);
            ASSERT_EQ(::symlink("mid.met", (sub + "/out.met").c_str()), 0);
            expected.insert(expected.begin(), "mid.met");
        } else {
            ASSERT_EQ(::symlink("real.met", (sub + "/out.met").c_str()), 0);
        }
        MetricFile* f = keep(workedExampleModel());
        EXPECT_EQ(generateMetricsFile_I18N(f, QString::fromStdString(sub + "/out.met")), 0);
        struct stat st;
        // lstat looks at the link itself; stat would follow it and report the regular file behind
        // it.
        ASSERT_EQ(::lstat((sub + "/out.met").c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        ASSERT_EQ(::lstat((sub + "/real.met").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        if (c.existing) {
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
        EXPECT_EQ(readAll(sub + "/real.met"), kWorkedExample);
        std::vector<std::string> left = dirEntries(sub);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, expected);
    }
}

TEST_F(MetricFileTest, NewFileGetsTheUsualPermissions)
{
    // The usual mode is 0666 without the bits of the umask, so 022 gives 0644. A file made by
    // mkstemp starts with 0600 and would fail the check below unless its mode were changed. The
    // umask belongs to the whole process, so it is restored right after the write.
    const mode_t mask = ::umask(022);
    MetricFile* f = keep(workedExampleModel());
    writeChecked(f);
    ::umask(mask);
    struct stat st;
    ASSERT_EQ(::stat((dir_ + "/out.met").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// Makes the named pipe FIFO and a child that copies what arrives there
// into COPY; returns the child's pid (negative when either failed).
static pid_t copyFromPipe(const std::string& fifo, const std::string& copy)
{
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        return -1;
    pid_t reader = fork();
    if (reader == 0) {
        {
            // Opening the pipe blocks until a writer opens it, and the copy ends once the last
            // writer has closed it. The inner block matters: it closes and flushes the output,
            // which _exit would not do.
            std::ifstream in(fifo, std::ios::binary);
            std::ofstream out(copy, std::ios::binary);
            out << in.rdbuf();
        }
        // _exit keeps the child from running the exit handlers and flushing the buffers it
        // inherited from the test program.
        _exit(0);
    }
    return reader;
}

TEST_F(MetricFileTest, PipeTargetIsWrittenInPlace)
{
    // A named pipe (like a device) cannot be replaced by a file: it receives
    // the text and stays a pipe.
    const std::string fifo = dir_ + "/pipe.met";
    const std::string copy = dir_ + "/copy";
    // The reader has to exist before the write starts, since opening a pipe for writing normally
    // blocks until someone reads from it.
    const pid_t reader = copyFromPipe(fifo, copy);
    ASSERT_GE(reader, 0);
    MetricFile* f = keep(workedExampleModel());
    EXPECT_EQ(generateMetricsFile_I18N(f, QString::fromStdString(fifo)), 0);
    struct stat st;
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    // Remembered rather than asserted at once, so that the child is ended and waited for before
    // the test can stop.
    const bool stillPipe = S_ISFIFO(st.st_mode);
    if (!stillPipe)
        ::kill(reader, SIGKILL); // it would wait for a writer forever
    int status = 0;
    // The copy is complete only when the child has ended, so it must be waited for before the copy
    // is read.
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    ASSERT_TRUE(stillPipe) << "the pipe was replaced";
    EXPECT_EQ(readAll(copy), kWorkedExample);
}

TEST_F(MetricFileTest, LargeFilesAreWrittenInPiecesWithTheSameBytes)
{
    // Thousands of items, nested and with non-ASCII names, make a text of
    // several pieces: a file and a pipe get exactly the text of the model.
    MetricFile* f = keep(workedExampleModel());
    // The parents' figures vary with i, and each procedure has a nested block whose name needs
    // escaping, so a piece lost, repeated or swapped would change the text.
    for (int i = 0; i < 3000; ++i) {
        MetricItem* p = addMetricItem_I18N(f, nullptr, MI_PROCEDURE, i + 2,
                                           QString::fromUtf8("P\u00e9_") + QString::number(i));
        setItemFigures(p, i % 7, i % 5, i % 3);
        MetricItem* b = addMetricItem_I18N(nullptr, p, MI_DECLARE, i + 3, "B<&>");
        setItemFigures(b, 1, i, 0);
    }
    // The text built in memory is the reference. Comparing bytes also shows up a multi-byte
    // character damaged at the border between two pieces.
    const QByteArray expected = metricFileXml(f).toUtf8();
    // 4 << 16 is 262,144 bytes. That is more than the 64 KiB a Linux pipe holds by default, so the
    // pipe cannot take the text in one go and the writer has to keep pace with the reader.
    ASSERT_GT(expected.size(), 4 << 16);
    EXPECT_EQ(writeChecked(f, "large.met"), expected.toStdString());

    const std::string fifo = dir_ + "/large-pipe.met";
    const std::string copy = dir_ + "/large-copy";
    const pid_t reader = copyFromPipe(fifo, copy);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(generateMetricsFile_I18N(f, QString::fromStdString(fifo)), 0);
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_EQ(readAll(copy), expected.toStdString());
}

TEST_F(MetricFileTest, UnopenablePathsAreReported)
{
    {
        // The inner block closes the stream, so the byte is on disk before the paths are tried.
        std::ofstream plain(dir_ + "/plain");
        plain << "x";
    }
    ::mkdir((dir_ + "/adir").c_str(), 0755);
    const std::vector<std::string> paths = {
        dir_ + "/missing/out.met", // no such directory
        dir_ + "/plain/out.met",   // a file where a directory should be
        dir_ + "/adir",            // a directory in the file's place
        dir_ + "/100%2 %1.met/x",  // markers in the path are printed as they are
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        MetricFile* f = keep(workedExampleModel());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(generateMetricsFile_I18N(f, QString::fromStdString(path)), 1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "Cannot open the file " + path + " for writing\n");
    }
    std::vector<std::string> left = dirEntries(dir_);
    std::sort(left.begin(), left.end());
    // Neither a missing directory nor a temporary file may have been created by the failed
    // attempts; just the two entries made above remain.
    EXPECT_EQ(left, (std::vector<std::string>{"adir", "plain"}));
    EXPECT_EQ(readAll(dir_ + "/plain"), "x");
}

TEST_F(MetricFileTest, IncompleteWriteIsAFailureAndLeavesNoFile)
{
    // A file-size limit makes the disk "full" after a few hundred bytes,
    // in a child process so that the limit does not outlive the test.
    struct Case
    {
        const char* what;
        bool existing;
    };
    for (const Case& c : {Case{"new file", false}, Case{"existing file", true}}) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_ + "/full.met";
        // The messages go to a file outside dir_, so that it does not appear in the directory
        // listings checked below. The process id keeps test programs running side by side apart.
        const std::string errPath = dir_ + "/../full_" + std::to_string(getpid()) + ".err";
        ::unlink(path.c_str());
        if (c.existing) {
            std::ofstream old(path);
            old << "previous run\n";
        }
        MetricFile* f = keep(newMetricFile_I18N("/d/big.adb"));
        // At more than 100 bytes an item, 2,000 items make over 200,000 bytes, far above the limit
        // of 4,096 set in the child.
        for (int i = 0; i < 2000; ++i)
            setItemFigures(addMetricItem_I18N(f, nullptr, MI_PROCEDURE, i, "P"), 1, 1, 1);

        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Exit code 100 tells a failed redirection apart from the writer's own results, 0 and
            // 1.
            if (!freopen(errPath.c_str(), "w", stderr))
                _exit(100);
            // By default SIGXFSZ ends the process when the limit is exceeded. Once it is ignored,
            // the write fails with an error that the writer can report.
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit lim = {4096, 4096};
            setrlimit(RLIMIT_FSIZE, &lim);
            int rc = generateMetricsFile_I18N(f, QString::fromStdString(path));
            // _exit does not flush stdio buffers, so the message has to be flushed by hand.
            fflush(stderr);
            _exit(rc);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child ended by a signal has no exit status, so this is checked before the status is
        // read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(readAll(errPath), "Cannot open the file " + path + " for writing\n");
        ::unlink(errPath.c_str());
        if (c.existing) {
            // The old text must survive whole, so the target may be replaced only after the new
            // text has been written completely.
            EXPECT_EQ(readAll(path), "previous run\n");
            EXPECT_EQ(dirEntries(dir_), std::vector<std::string>{"full.met"});
        } else {
            EXPECT_FALSE(exists(path));
            EXPECT_EQ(dirEntries(dir_), std::vector<std::string>{});
        }
    }
}
