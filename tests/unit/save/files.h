// Reading and writing the save files of a test's working directory.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

// Names in the directory other than the ones given: left-over temporaries.
inline std::vector<std::string> otherFiles(const std::vector<std::string>& expected) {
    std::vector<std::string> extra;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        std::string name = e.path().filename().string();
        bool known = false;
        for (const auto& x : expected) known = known || x == name;
        if (!known) extra.push_back(name);
    }
    return extra;
}
