/*
 * Checks the texts shown for serial port failures. Each starts with the COM number and, where
 * there is one, the device path. An open failure adds the system's error string, plus a group hint
 * only for EACCES and EPERM. An unmapped port points to where a map can be given, and paths under
 * the home folder are shortened with ~.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/PortErrorText.h"

namespace sorvan::platform {
namespace {

TEST(PortErrorText, OpenFailuresNameThePortTheDeviceAndTheReason) {
  struct Case {
    int error;
    std::string text;
  };
  // The dialout hint only where the system refused the permission; em dash in Windows-1252.
  const Case cases[] = {
      {EACCES, "COM3 (/dev/ttyUSB0): Permission denied \x97 is your user in the dialout group?"},
      {EPERM,
       "COM3 (/dev/ttyUSB0): Operation not permitted \x97 is your user in the dialout group?"},
      {ENOENT, "COM3 (/dev/ttyUSB0): No such file or directory"},
      {EIO, "COM3 (/dev/ttyUSB0): Input/output error"},
  };
  // ENOENT and EIO show the plain system string without the hint; the message is built from the
  // errno value passed in, not from the global errno.
  for (const Case& c : cases) EXPECT_EQ(openFailureText(3, "/dev/ttyUSB0", c.error), c.text);
  EXPECT_EQ(portInUseText(2, "/dev/ttyACM0"), "COM2 (/dev/ttyACM0) is in use by another program");
  EXPECT_EQ(notSerialPortText(5, "/tmp/x"), "COM5 (/tmp/x) is not a serial port");
  EXPECT_EQ(lostPortText(1, "/dev/ttyUSB0"), "COM1 (/dev/ttyUSB0) disappeared");
}

TEST(PortErrorText, AnUnmappedPortSaysWhereTheMapIs) {
  PortMap devices;  // found in /dev: the ports file is where a map of one's own goes
  PortMap file;
  file.source = PortMapSource::File;
  file.origin = "/home/ann/.config/sorvan/ports";
  PortMap environment;
  environment.source = PortMapSource::Environment;
  environment.origin = "SORVAN_PORTS";
  const std::string portsFile = "/home/ann/.config/sorvan/ports";
  // When the ports were found in /dev, the text still points to the ports file, because that is
  // where a map of one's own would go.
  EXPECT_EQ(unmappedPortText(3, devices, portsFile, "/home/ann"),
            "COM3 is mapped to no device: see ~/.config/sorvan/ports");
  EXPECT_EQ(unmappedPortText(3, file, portsFile, "/home/ann"),
            "COM3 is mapped to no device: see ~/.config/sorvan/ports");
  // An environment map is named by its origin, the variable, rather than by a file path; two-digit
  // port numbers are printed whole.
  EXPECT_EQ(unmappedPortText(12, environment, portsFile, "/home/ann"),
            "COM12 is mapped to no device: see SORVAN_PORTS");
  // With no ports file path and no home folder, the pointer to a map is left off entirely.
  EXPECT_EQ(unmappedPortText(3, devices, "", ""), "COM3 is mapped to no device");
}

TEST(PortErrorText, HomeAbbreviation) {
  struct Case {
    const char* path;
    const char* home;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/ann/.config/sorvan/ports", "/home/ann", "~/.config/sorvan/ports"},
      {"/home/anne/ports", "/home/ann", "/home/anne/ports"},  // another folder
      {"/home/ann", "/home/ann", "/home/ann"},
      {"/etc/sorvan/ports", "", "/etc/sorvan/ports"},
      {"/etc/sorvan/ports", "/", "/etc/sorvan/ports"},
  };
  for (const Case& c : cases) EXPECT_EQ(homeAbbreviated(c.path, c.home), c.shown) << c.path;
}

}  // namespace
}  // namespace sorvan::platform
