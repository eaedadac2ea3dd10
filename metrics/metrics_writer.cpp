// XML writer of the metric-file model.

#include "metrics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void printVerbatim(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

QString fill(QString text, const QString& arg)
{
    if (text.contains(QLatin1String("%1")))
        text = text.arg(arg);
    return text;
}

// A character XML 1.0 does not allow anywhere, not even as a reference: the
// control characters other than tab, line feed and carriage return, and
// U+FFFE and U+FFFF. (Lone surrogates cannot come from a local file name.)
bool notXmlChar(ushort u)
{
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF;
}

// The entity a character is written as in attribute values and text, or
// NULL when it stands as it is.
const char* xmlEntity(ushort u)
{
    switch (u) {
    case '&': return "&amp;";
    case '"': return "&quot;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return nullptr;
    }
}

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (const char* entity = xmlEntity(c.unicode()))
            out += QLatin1String(entity);
        else if (notXmlChar(c.unicode()))
            out += QChar(QChar::ReplacementCharacter);   // the file stays well-formed
        else
            out += c;
    }
    return out;
}

QString fixed2(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'f', 2);
}

QTextCodec* utf8Codec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("UTF-8");
    return codec;
}

bool writeAll(QIODevice& device, const std::string& bytes)
{
    const char* p = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 n = device.write(p, left);
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The text of the file in UTF-8, as a text stream with that codec writes it.
// With a device, the text is written out in pieces of some pages, so that a
// large file is never held whole.
class Out
{
public:
    explicit Out(QIODevice* device = nullptr) : device_(device) {}
    // Between items: writes the text held once it passes a piece.
    void spill()
    {
        if (device_ != nullptr && bytes_.size() >= 1u << 16)
            drain();
    }
    // Writes what is left; false when a write failed.
    bool finish()
    {
        if (device_ != nullptr)
            drain();
        return !failed_;
    }
    Out& operator<<(const char* text)
    {
        bytes_.append(text);
        return *this;
    }
    Out& operator<<(long long v)
    {
        char digits[24];
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, v);
        bytes_.append(digits, static_cast<size_t>(r.ptr - digits));
        return *this;
    }
    Out& operator<<(int v) { return *this << static_cast<long long>(v); }
    Out& operator<<(const QString& text)
    {
        if (isAscii(text)) {
            for (QChar c : text)
                bytes_.push_back(static_cast<char>(c.unicode()));
        } else {
            const QByteArray b = utf8Codec()->fromUnicode(text);
            bytes_.append(b.constData(), static_cast<size_t>(b.size()));
        }
        return *this;
    }
    // text with the XML escapes
    void escape(const char* text)
    {
        for (const char* p = text; *p != '\0'; ++p) {
            if (static_cast<unsigned char>(*p) >= 0x80) {
                escape(QString::fromLatin1(text));
                return;
            }
        }
        for (const char* p = text; *p != '\0'; ++p)
            escapeAscii(static_cast<ushort>(*p));
    }
    void escape(const QString& text)
    {
        if (!isAscii(text)) {
            *this << escaped(text);
            return;
        }
        for (QChar c : text)
            escapeAscii(c.unicode());
    }
    const std::string& bytes() const { return bytes_; }

private:
    void drain()
    {
        if (!failed_ && !writeAll(*device_, bytes_))
            failed_ = true;
        bytes_.clear();
    }
    void escapeAscii(ushort u)
    {
        if (const char* entity = xmlEntity(u))
            bytes_.append(entity);
        else if (notXmlChar(u))
            bytes_.append("\xEF\xBF\xBD");   // U+FFFD
        else
            bytes_.push_back(static_cast<char>(u));
    }
    static bool isAscii(const QString& text)
    {
        for (QChar c : text)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    }

    std::string bytes_;
    QIODevice* device_;
    bool failed_ = false;
};

struct Escaped
{
    const QString& text;
};

Out& operator<<(Out& out, const Escaped& e)
{
    out.escape(e.text);
    return out;
}

Escaped xml(const QString& text)
{
    return Escaped{text};
}

class Writer
{
public:
    Writer(Out& out, const MetricFile* file)
        : out_(out), file_(file), objectProperty_(file->objectProperty != 0)
    {
    }

    void writeFile()
    {
        out_ << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        out_ << "<!-- Metrics Writer V1.0 -->\n";
        out_ << "<FILE Name=\"" << xml(file_->fileName) << "\" Dir=\""
             << xml(file_->dirName) << "\">\n";
        writeItemList(file_->items, QString(""));
        out_ << "<METRICS>\n";
        writeHalstead(file_->metrics);
        writeGroup(file_->metrics, METRIC_GROUP_LINES);
        out_ << "</METRICS>\n";
        if (file_->errorCount != 0) {
            out_ << "<OUTPUT Error=\"1\">\n";
            out_ << xml(file_->errorText) << "\n";
        } else {
            out_ << "<OUTPUT Error=\"0\">\n";
        }
        out_ << "</OUTPUT>\n";
        out_ << "</FILE>\n";
    }

private:
    void writeItemList(const MetricItem* first, const QString& defaultClass)
    {
        if (!first)
            return;
        out_ << "<ITEMS>\n";
        for (const MetricItem* item = first; item; item = item->next)
            writeItem(item, defaultClass);
        out_ << "</ITEMS>\n";
    }

    static bool hasItemMetrics(const MetricValue* list)
    {
        for (int i = 0; list && list[i].def(); ++i) {
            int group = list[i].def()->group;
            if ((group == METRIC_GROUP_ITEM || group == METRIC_GROUP_ITEM_SIZE)
                && list[i].value != METRIC_UNSET)
                return true;
        }
        return false;
    }

    void writeItem(const MetricItem* item, const QString& defaultClass)
    {
        const char* kindName = metricItemKindName(item->kind);
        if (!kindName) {
            printVerbatim(fill(QCoreApplication::translate("Error", "Unknown item type : %1\n",
                                                           "%1 is the item type"),
                               QString::number(item->kind)));
            return;
        }
        bool showMetrics = hasItemMetrics(item->metrics);
        if (!showMetrics && !item->child)
            return;

        out_ << "<" << kindName << " Name=\"" << xml(item->name) << "\" Line=\"" << item->line
             << "\" ";
        if (item->kind == MI_METHOD || item->kind == MI_CONSTRUCTOR
            || item->kind == MI_DESTRUCTOR) {
            const QString& cls = item->className.isNull() ? defaultClass : item->className;
            out_ << " Class=\"" << xml(cls) << "\"";
        }
        out_ << ">\n";

        if (showMetrics) {
            out_ << "<METRICS>\n";
            writeGroup(item->metrics, METRIC_GROUP_ITEM);
            writeGroup(item->metrics, METRIC_GROUP_ITEM_SIZE);
            out_ << "</METRICS>\n";
        }
        if (item->calls) {
            out_ << "<CALLS>\n";
            for (const MetricCall* call = item->calls; call; call = call->next) {
                out_ << " <CALL Name=\"" << xml(call->name) << "\" ";
                if (!call->className.isNull())
                    out_ << "class=\"" << xml(call->className) << "\" ";
                out_ << "/>\n";
            }
            out_ << "</CALLS>\n";
        }
        writeItemList(item->child, item->kind == MI_CLASS ? item->name : defaultClass);
        out_ << "</" << kindName << ">\n";
        out_.spill();
    }

    template <typename Value> void metricLine(const char* key, const Value& value)
    {
        out_ << "<METRIC Key=\"";
        out_.escape(key);
        out_ << "\" Value=\"" << value << "\"/>\n";
    }

    void writeGroup(const MetricValue* list, int group)
    {
        for (int i = 0; list && list[i].def(); ++i) {
            const MetricDef* def = list[i].def();
            if (def->group != group || list[i].value == METRIC_UNSET)
                continue;
            if (def->objectFlag && !objectProperty_)
                continue;
            metricLine(def->name, list[i].value);
        }
    }

    static const MetricValue* find(const MetricValue* list, const char* name)
    {
        for (int i = 0; list && list[i].def(); ++i)
            if (qstrcmp(list[i].def()->name, name) == 0)
                return &list[i];
        return nullptr;
    }

    void writeHalstead(const MetricValue* list)
    {
        static const char* const names[4] = {"n1", "n2", "N1", "N2"};
        long long v[4];
        for (int i = 0; i < 4; ++i) {
            const MetricValue* e = find(list, names[i]);
            if (!e) {
                printVerbatim(QCoreApplication::translate("Error",
                                                          "Error : can't find Halstead metric ")
                              + QLatin1String(names[i]) + QLatin1Char('\n'));
                return;
            }
            // Unset counts (the scan failed) give no figures to derive.
            if (e->value == METRIC_UNSET)
                return;
            v[i] = e->value;
        }
        const long long n1 = v[0], n2 = v[1], bigN1 = v[2], bigN2 = v[3];
        const long long n = n1 + n2;
        const long long bigN = bigN1 + bigN2;
        const double volume = n > 0 ? double(bigN) * (std::log(double(n)) / std::log(2.0)) : 0.0;
        const double difficulty = n2 != 0 ? double((n1 / 2) * (bigN2 / n2)) : 0.0;
        const double effort = volume * difficulty;
        const double errors = volume / 3000.0;
        const double testingTime = effort / 18.0;

        metricLine("n1_n2", n);
        metricLine("N1_N2", bigN);
        metricLine("Volume", fixed2(volume));
        metricLine("Difficulty", fixed2(difficulty));
        metricLine("Effort", fixed2(effort));
        metricLine("Errors", fixed2(errors));
        metricLine("TestingTime", fixed2(testingTime));
    }

    Out& out_;
    const MetricFile* file_;
    bool objectProperty_;
};

void reportCannotWrite(const QString& path)
{
    printVerbatim(fill(QCoreApplication::translate("Error", "Cannot open the file %1 for writing\n",
                                                   "%1 is the file name"),
                       path));
}

} // namespace

QString metricFileXml(const MetricFile* file)
{
    if (!file)
        return QString();
    Out out;
    Writer(out, file).writeFile();
    return QString::fromUtf8(out.bytes().data(), static_cast<int>(out.bytes().size()));
}

// Writes the text of `file` to the open `out` and closes it; false when a
// write failed.
static bool writeAndClose(QFile& out, const MetricFile* file)
{
    Out text(&out);
    Writer(text, file).writeFile();
    const bool written = text.finish() && out.error() == QFileDevice::NoError;
    out.close();
    return written && out.error() == QFileDevice::NoError;
}

// A device or pipe given as the target is written in place: it cannot be
// replaced by a file, and must not be.
static int writeInPlace(const MetricFile* file, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !writeAndClose(out, file)) {
        reportCannotWrite(path);
        return 1;
    }
    return 0;
}

// The file a path names, through its symbolic links (also a dangling one):
// the file is replaced, the links stay.
static QString finalTarget(const QString& path)
{
    QFileInfo at(path);
    if (!at.isSymLink())
        return path;
    int depth = 128;
    while (--depth > 0 && at.isSymLink())
        at.setFile(at.symLinkTarget());
    return depth > 0 ? at.filePath() : path;
}

// A new file beside `target`, open for writing; its name goes to `temp`.
static int openBeside(const QByteArray& target, QByteArray* temp)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray dir = slash >= 0 ? target.left(slash + 1) : QByteArray();
    for (const QByteArray& base : {target.mid(slash + 1), QByteArray("met")}) {
        *temp = dir + base + ".XXXXXX";
        const int fd = ::mkstemp(temp->data());
        if (fd >= 0 || errno != ENAMETOOLONG)
            return fd;
    }
    return -1;
}

int writeMetricFileXml(const MetricFile* file, const QString& path)
{
    if (!file)
        return 0;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return writeInPlace(file, path);

    // The text goes to a temporary file beside the target, which replaces the
    // target only once all of it is written: a failed write leaves no
    // partial metric file behind. Like a compiler's output, it is not forced
    // to disk before the run ends.
    const QByteArray dest = QFile::encodeName(finalTarget(path));
    struct stat old;
    mode_t mode;
    if (::stat(dest.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            reportCannotWrite(path);
            return 1;
        }
        mode = old.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    QByteArray temp;
    const int fd = openBeside(dest, &temp);
    if (fd < 0) {
        reportCannotWrite(path);
        return 1;
    }
    QFile out;
    bool written = out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
                   writeAndClose(out, file);
    written = ::fchmod(fd, mode) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temp.constData(), dest.constData()) != 0) {
        ::unlink(temp.constData());
        reportCannotWrite(path);
        return 1;
    }
    return 0;
}
