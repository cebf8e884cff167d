/*
 * Turns property list text into a QVariant tree by recursive descent over one pull parser. parse()
 * checks the size and hands the bytes to a Reader made for that call; document() finds the root,
 * and value() and dictionary() call each other for nested content. A value that is read
 * successfully leaves the parser on its own end element, which the loops around it rely on. A
 * nullopt from any depth goes straight up, so no partial tree gets out.
 */
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <cmath>

namespace {

class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    std::optional<QVariant> document() {
        if (!m_xml.readNextStartElement() || m_xml.name() != u"plist") {
            return std::nullopt;
        }
        if (!m_xml.readNextStartElement()) {
            return std::nullopt;  // an empty plist holds no value
        }
        std::optional<QVariant> root = value(1);
        if (!root) {
            return std::nullopt;
        }
        // Nothing but the end of the plist may follow the one root value.
        if (m_xml.readNextStartElement()) {
            return std::nullopt;
        }
        // The parser has only reached the plist's end tag here. Reading on to the end lets it
        // notice broken content after that tag, such as a second root element.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
        }
        if (m_xml.hasError()) {
            return std::nullopt;
        }
        return root;
    }

private:
    // Reads the value whose start element is current, up to and including its end element.
    std::optional<QVariant> value(int depth) {
        // The root has depth 1, so 32 levels pass and a 33rd is refused, which bounds the
        // recursion.
        if (depth > PropertyList::kMaxDepth) {
            return std::nullopt;
        }
        // Copied, because text() moves the parser on before the later comparisons.
        const QString name = m_xml.name().toString();
        if (name == u"dict") {
            return dictionary(depth);
        }
        if (name == u"array") {
            QVariantList list;
            while (m_xml.readNextStartElement()) {
                std::optional<QVariant> item = value(depth + 1);
                if (!item) {
                    return std::nullopt;
                }
                list.append(*item);
            }
            return ok(QVariant(list));
        }
        if (name == u"true" || name == u"false") {
            const bool flag = name == u"true";
            // An empty element or one holding only white space passes; other text inside the flag
            // refuses the document.
            if (!text() || !m_lastText.trimmed().isEmpty()) {
                return std::nullopt;
            }
            return QVariant(flag);
        }
        if (!text()) {
            return std::nullopt;
        }
        if (name == u"string") {
            // Strings keep their outer white space; the kinds below are trimmed first.
            return QVariant(m_lastText);
        }
        const QString trimmed = m_lastText.trimmed();
        if (name == u"integer") {
            bool parsed = false;
            const qint64 n = trimmed.toLongLong(&parsed);
            // A number outside the qint64 range, such as 9223372036854775808, fails to parse and
            // is refused, not clamped.
            return parsed ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
        }
        if (name == u"real") {
            bool parsed = false;
            const double d = trimmed.toDouble(&parsed);
            return parsed && std::isfinite(d) ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
        }
        if (name == u"date") {
            const QDateTime date = QDateTime::fromString(trimmed, Qt::ISODate);
            return date.isValid() ? std::optional<QVariant>(QVariant(date.toUTC())) : std::nullopt;
        }
        if (name == u"data") {
            QByteArray encoded = trimmed.toLatin1();
            // Base64 is often wrapped and indented, and the strict decoding below would stop at
            // that white space.
            encoded.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
            const auto decoded =
                QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? std::optional<QVariant>(QVariant(*decoded)) : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<QVariant> dictionary(int depth) {
        QVariantMap map;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"key" || !text()) {
                return std::nullopt;
            }
            const QString key = m_lastText;
            if (!m_xml.readNextStartElement()) {
                return std::nullopt;  // a key without its value
            }
            std::optional<QVariant> item = value(depth + 1);
            if (!item) {
                return std::nullopt;
            }
            // A repeated key replaces the earlier value, so the last one wins.
            map.insert(key, *item);
        }
        return ok(QVariant(map));
    }

    // The text of the current element; false when it holds elements or the document is broken.
    bool text() {
        m_lastText = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        return !m_xml.hasError();
    }

    // readNextStartElement() returns false at a container's end tag and on a parse error alike;
    // this check tells a finished container from a broken one.
    std::optional<QVariant> ok(QVariant v) {
        return m_xml.hasError() ? std::nullopt : std::optional<QVariant>(std::move(v));
    }

    QXmlStreamReader m_xml;
    QString m_lastText;
};

}  // namespace

std::optional<QVariant> PropertyList::parse(const QByteArray& xml) {
    if (xml.size() > kMaxBytes) {
        return std::nullopt;
    }
    return Reader(xml).document();
}

std::optional<QVariantMap> PropertyList::parseDictionary(const QByteArray& xml) {
    const std::optional<QVariant> root = parse(xml);
    if (!root || root->typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    return root->toMap();
}
