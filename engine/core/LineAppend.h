#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Appends one line (the caller's text and a newline) to a record file that people and other
// runs may follow while it grows: the folder is made when missing, and the line goes out in one
// write in append mode, so lines of several writers never interleave inside a line. False,
// with the reason, when the line could not be written whole.
bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error);

// A record file written with AppendLine whose failures stay quiet: the first write that fails
// is one error line under `logContext`, and later ones are not logged until a write succeeds
// again. Holds no lock; writers on several threads keep their own around Append.
class LineRecord {
  public:
    LineRecord(std::filesystem::path file, std::string logContext);

    // False when the line could not be written whole.
    bool Append(std::string_view line);

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    std::string logContext_;
    bool failing_ = false;
};

}  // namespace engine
