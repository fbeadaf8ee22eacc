// The add-on package: card sets (c01), card backs (d01) and JPEG backgrounds (b01), each with its
// catalogue of "[group]" sections of resource name = title lines.
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <stdexcept>

#include "tools/pictures/card_geometry.h"
#include "tools/pictures/deck.h"
#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"
#include "tools/pictures/textures.h"

namespace tools::pictures {

namespace {

// Rows of a "|"-separated list file, without comments and blank lines.
std::vector<QStringList> readList(const QString& path, int columns) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("cannot read " + path.toStdString());
  std::vector<QStringList> rows;
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    QStringList fields = line.split('|');
    if (fields.size() != columns) throw std::runtime_error("bad line in " + path.toStdString() + ": " + line.toStdString());
    for (QString& field : fields) field = field.trimmed();
    rows.push_back(fields);
  }
  return rows;
}

// "[group]" sections in the order the groups first appear; lines end in CR LF; Latin-1 text.
void writeCatalogue(const QString& path, const std::vector<QStringList>& rows) {
  if (path.isEmpty()) return;
  std::vector<QString> groups;
  std::map<QString, std::vector<const QStringList*>> byGroup;
  for (const QStringList& row : rows) {
    if (!byGroup.count(row[0])) groups.push_back(row[0]);
    byGroup[row[0]].push_back(&row);
  }
  QByteArray text;
  for (const QString& group : groups) {
    if (!text.isEmpty()) text += "\r\n";
    text += "[" + group.toLatin1() + "]\r\n";
    for (const QStringList* row : byGroup[group]) text += (*row)[1].toLatin1() + "=" + (*row)[2].toLatin1() + "\r\n";
  }
  QFile f(path);
  if (f.open(QIODevice::ReadOnly) && f.readAll() == text) return;
  f.close();
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace

void writeAddOnCards(OutputFolder& out, const JobInputs& in) {
  const auto rows = readList(in.dataDir + "/addon-cards.txt", 5);
  for (const QStringList& row : rows) {
    const Deck deck(in.deckRoot + "/" + row[3], Qt::white);
    const CardSize size = cardSize(row[4].at(0).toLatin1());
    out.bitmap(row[1], deck.cardSetImage(size.width, size.height));
  }
  writeCatalogue(in.catalogue, rows);
}

void writeAddOnDecks(OutputFolder& out, const JobInputs& in) {
  const auto rows = readList(in.dataDir + "/addon-decks.txt", 4);
  const CardSize b = cardSize('B');
  for (const QStringList& row : rows) {
    out.bitmap(row[1], Deck(in.deckRoot + "/" + row[3], Qt::white).back(b.width, b.height));
  }
  writeCatalogue(in.catalogue, rows);
}

void writeAddOnBackgrounds(OutputFolder& out, const JobInputs& in) {
  const auto rows = readList(in.dataDir + "/addon-backgrounds.txt", 5);
  for (const QStringList& row : rows) {
    const QStringList size = row[3].split('x');
    const int w = size[0].toInt();
    const int h = size.size() > 1 ? size[1].toInt() : w;
    if (w <= 0 || h <= 0) throw std::runtime_error("bad tile size: " + row[3].toStdString());
    QImage tile = texture(parseTextureRecipe(row[4]), std::max(w, h));
    if (w != h) tile = tile.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.jpeg(row[1], tile);
  }
  writeCatalogue(in.catalogue, rows);
}

void writeBackgrounds(OutputFolder& out, const JobInputs& in) {
  QFile f(in.dataDir + "/backgrounds.txt");
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("cannot read backgrounds.txt");
  QTextStream text(&f);
  while (!text.atEnd()) {
    const QString line = text.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QString name = line.section(' ', 0, 0);
    out.bitmap(name, texture(parseTextureRecipe(line.section(' ', 1).simplified()), 192));
  }
}

}  // namespace tools::pictures
