/*
 * A throw-away project folder for compile tests, owned through a TempFolder, so the project lasts
 * as long as the TempProject object. Each helper replaces one project file, wrapping the caller's
 * rows in the root elements that the compiler reads. compile runs the in-memory compile and
 * reports a failure without stopping the test. readBytes and slice turn written files and bank
 * ranges into byte vectors for comparison.
 */
#pragma once
// A throw-away project folder for compile tests, with helpers to write its files and read the banks.
#include "image/byte_order.h"
#include "image/compile.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zz::test {

class TempProject {
  public:
    // bin exists from the start; tests about a missing bin folder remove it themselves.
    TempProject() { std::filesystem::create_directories(folder_.path() / "bin"); }

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path file(const std::string& name) const { return folder_.file(name); }

    // Each call replaces the whole file; const because only files change, not the object.
    void write(const std::string& name, const std::string& text) const { folder_.write(name, text); }
    // The common files: the root element holding `body`.
    void parGen(const std::string& body) const { write("ParGen.xml", "<Par_Gen>" + body + "</Par_Gen>"); }
    // An empty string gives a file with an empty table, not a missing file.
    void receive(const std::string& rows) const {
        write("CAN_Rec_Frames.xml", "<Receive_Frames>" + rows + "</Receive_Frames>");
    }
    void send(const std::string& rows) const {
        write("CAN_Send_Frames.xml", "<Transmit_Frames>" + rows + "</Transmit_Frames>");
    }
    void groups(const std::string& slaveToMaster, const std::string& masterToSlave) const {
        write("EtherCAT_Slave_Group.xml", "<PROFINET_Master_to_Modbus_TCP_Master><Slave_to_Master>" +
                                              slaveToMaster + "</Slave_to_Master><Master_to_Slave>" +
                                              masterToSlave +
                                              "</Master_to_Slave></PROFINET_Master_to_Modbus_TCP_Master>");
    }
    void variables(const std::string& slaveToMaster, const std::string& masterToSlave) const {
        write("EtherCAT_Slave.xml",
              "<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master>" + slaveToMaster +
                  "</EtherCAT_Slave_To_Master><EtherCAT_Master_To_Slave>" + masterToSlave +
                  "</EtherCAT_Master_To_Slave></EtherCAT_Slave_Variables></EtherCAT_Slave>");
    }

    // Compiles with "." as the decimal separator unless told otherwise; fails the test on a failure.
    CompiledBanks compile(char separator = '.') const {
        // separator is passed on as the decimal separator that Float32 initial values are read
        // with.
        CompileResult r = compileProject(folder(), separator);
        // EXPECT rather than ASSERT because the function returns a value; on failure the test goes
        // on with whatever banks came back.
        EXPECT_FALSE(r.failure.has_value());
        return r.banks;
    }

  private:
    TempFolder folder_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    // The file's text is taken byte for byte as bank contents.
    const std::string bytes = readText(p);
    return {bytes.begin(), bytes.end()};
}

// Copies n bytes starting at offset; the caller keeps offset + n within b.
inline std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& b, std::size_t offset,
                                       std::size_t n) {
    return {b.begin() + static_cast<std::ptrdiff_t>(offset),
            b.begin() + static_cast<std::ptrdiff_t>(offset + n)};
}

using Bytes = std::vector<std::uint8_t>;

} // namespace zz::test
