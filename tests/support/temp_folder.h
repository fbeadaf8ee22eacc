#pragma once
// A scratch folder for one test, removed afterwards.
#include <QTemporaryDir>
#include <string>

namespace testsupport {

class TempFolder {
 public:
  TempFolder() { dir_.setAutoRemove(true); }
  // The folder, ending with "/".
  std::string path() const { return dir_.path().toStdString() + "/"; }
  std::string file(const std::string& name) const { return path() + name; }
  // Writes raw bytes to a file in the folder and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file in the folder ("" when missing).
  std::string read(const std::string& name) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport
