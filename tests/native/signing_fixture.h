// Signing files as a maker would, with osslsigncode and a throwaway self-signed
// certificate that openssl makes once per test program in a temporary folder.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace glimmer::testing {

// Owns one temporary folder that holds the key, the certificate and the files passed to the tools.
// sign and verifies reuse fixed file names there, so calls must not overlap; results are returned
// as bytes, so a later call does not disturb them.
class Signer {
  public:
    static const Signer& instance() {
        // Built on the first call, so a program that never signs runs no tool. If the constructor
        // throws, the next call tries again.
        static const Signer signer;
        return signer;
    }

    // `file` signed; throws when a tool fails.
    std::vector<std::uint8_t> sign(const std::vector<std::uint8_t>& file) const {
        write(dir_ / "in.bin", file);
        // Removed first so that an earlier call's output cannot be read back as this one's.
        std::filesystem::remove(dir_ / "out.bin");
        run("osslsigncode sign -certs " + quoted("cert.pem") + " -key " + quoted("key.pem") +
            " -n 'Glimmerbox test' -in " + quoted("in.bin") + " -out " + quoted("out.bin"));
        std::ifstream in(dir_ / "out.bin", std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
    }

    // Whether osslsigncode finds the signature of `file` intact against the certificate.
    bool verifies(const std::vector<std::uint8_t>& file) const {
        write(dir_ / "check.bin", file);
        // Zero means the tool ran and succeeded; any other status, a missing tool included, reads
        // as false.
        return std::system(("osslsigncode verify -CAfile " + quoted("cert.pem") + " -in " +
                            quoted("check.bin") + " >/dev/null 2>&1")
                               .c_str()) == 0;
    }

    // A copy's destructor would delete the folder while the other object still used it.
    Signer(const Signer&) = delete;
    Signer& operator=(const Signer&) = delete;
    ~Signer() { std::filesystem::remove_all(dir_); }

  private:
    // The process id keeps test programs that run side by side in separate folders.
    Signer()
        : dir_(std::filesystem::temp_directory_path() /
               ("glimmer-signing-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        // -nodes leaves the key without a passphrase, so signing never stops at a prompt.
        run("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Glimmerbox test' "
            "-keyout " +
            quoted("key.pem") + " -out " + quoted("cert.pem"));
    }

    std::string quoted(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

    // The stream closes on return, so the bytes are in the file before a tool opens it.
    static void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    static void run(const std::string& command) {
        if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
            throw std::runtime_error("failed: " + command);
    }

    std::filesystem::path dir_;
};

}  // namespace glimmer::testing
