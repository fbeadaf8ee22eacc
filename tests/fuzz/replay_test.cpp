// Every committed seed and reproducer, and a seed of each kind made from the build's own files, run
// through its reader: a finding that was fixed stays fixed, in every test run, without a fuzzer.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "platform/core/resource_library.h"
#include "support/fuzz_targets.h"

namespace {

const QString kFuzzDir = QString(KAVELUND_TEST_SOURCE_DIR) + "/tests/fuzz";
const QString kStage = QString(KAVELUND_TEST_BUILD_DIR) + "/stage";

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The inputs of one reader: committed files first, then the ones made from the build's files.
std::map<std::string, QByteArray> inputsOf(const std::string& target) {
  std::map<std::string, QByteArray> inputs;
  for (const char* kind : {"seeds", "reproducers"}) {
    const QDir dir(kFuzzDir + "/" + kind + "/" + QString::fromStdString(target));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
      inputs[std::string(kind) + "/" + name.toStdString()] = readFile(dir.filePath(name));
  }
  auto staged = [&](const char* name) {
    const QByteArray bytes = readFile(kStage + "/" + name);
    if (!bytes.isEmpty()) inputs[std::string("stage/") + name] = bytes;
  };
  if (target == "games_dat" || target == "games_deal") staged("GAMES.DAT");
  if (target == "game_texts") staged("solr.dat");
  if (target == "addon_catalogue") staged("plus/b01.dat"), staged("plus/c01.dat");
  if (target == "resource_library") staged("plus/b01.rgf");
  if (target == "game_definition") {
    const QDir games(QString(KAVELUND_TEST_SOURCE_DIR) + "/data/games");
    for (const QString& name : games.entryList({"*.game"}, QDir::Files, QDir::Name).mid(0, 6))
      inputs["data/games/" + name.toStdString()] = readFile(games.filePath(name));
  }
  if (target == "jpeg" || target == "bmp" || target == "wave") {
    if (auto library = platform::ResourceLibrary::open((kStage + "/plus/b01.rgf").toStdString())) {
      const std::vector<std::string> jpegs = library->names(platform::ResourceType::Jpeg);
      if (target == "jpeg" && !jpegs.empty()) inputs["stage/b01/" + jpegs[0]] = library->jpeg(jpegs[0]);
      const std::vector<std::string> bitmaps = library->names(platform::ResourceType::Bitmap);
      if (target == "bmp" && !bitmaps.empty()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        library->bitmap(bitmaps[0]).scaled(16, 16).save(&buffer, "BMP");
        inputs["stage/b01/" + bitmaps[0] + ".bmp"] = buffer.data();
      }
    }
    if (target == "wave") {
      if (auto sol = platform::ResourceLibrary::open((kStage + "/SOL.RGF").toStdString())) {
        const std::vector<std::string> waves = sol->names(platform::ResourceType::Wave);
        if (!waves.empty()) inputs["stage/SOL/" + waves[0]] = sol->wave(waves[0]);
      }
    }
  }
  return inputs;
}

TEST(FuzzReplay, EverySeedAndReproducerPassesItsReader) {
  size_t replayed = 0;
  for (const testsupport::FuzzTarget& target : testsupport::fuzzTargets()) {
    const auto inputs = inputsOf(target.name);
    EXPECT_FALSE(inputs.empty()) << target.name << " has no seed";
    for (const auto& [name, bytes] : inputs) {
      const std::string broken = target.run(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
      EXPECT_EQ(broken, "") << target.name << ": " << name;
      ++replayed;
    }
    // The empty input too: every reader meets an empty file some day.
    EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(""), 0), "") << target.name << ": empty";
  }
  EXPECT_GT(replayed, testsupport::fuzzTargets().size());
}

}  // namespace
