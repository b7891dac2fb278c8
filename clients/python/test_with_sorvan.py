"""The Python client against the real program: a copy of it started offscreen, under a name of
its own and with private configuration folders, driving a simulated module. Runs when
SORVAN_PROGRAM and DOVO_SIM name the program and the simulator (run_tests.sh BUILD_DIR sets
them)."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from sorvan_remote import SorvanRemote

PROGRAM = os.environ.get("SORVAN_PROGRAM")
DOVO_SIM = os.environ.get("DOVO_SIM")

COMMAND = "0E02010102010100001001100003030A2640"
DOOR = "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!" + COMMAND + "!5!"


@unittest.skipUnless(PROGRAM and DOVO_SIM, "SORVAN_PROGRAM and DOVO_SIM name no program")
class SorvanProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="sorvan-py-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        for sub in ("bin", "config", "home", "runtime", "state"):
            os.mkdir(os.path.join(self.folder, sub), 0o700)
        self.base = "pysv%d" % os.getpid()
        program = os.path.join(self.folder, "bin", self.base)
        shutil.copy(PROGRAM, program)
        self.log = os.path.join(self.folder, "frames.log")
        self.sim = subprocess.Popen([DOVO_SIM, "--log", self.log], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.sim.wait)
        self.addCleanup(self.sim.terminate)
        self.addCleanup(self.sim.stdout.close)
        device = self.sim.stdout.readline().strip()

        self.remote = SorvanRemote(self.base, self.base + "EM")  # before the start
        self.addCleanup(self.remote.unlink_names)
        self.addCleanup(self.remote.close)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_STATE_HOME=os.path.join(self.folder, "state"),
                   XDG_RUNTIME_DIR=os.path.join(self.folder, "runtime"),
                   HOME=os.path.join(self.folder, "home"),
                   SORVAN_PORTS="COM3=" + device, SORVAN_REMOTE_EVENT=self.base + "EM")
        self.started = time.monotonic()
        self.sorvan = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.addCleanup(self.sorvan.wait)
        self.addCleanup(self.sorvan.kill)
        deadline = time.monotonic() + 20
        while not self.remote.served_by_sorvan() and time.monotonic() < deadline:
            time.sleep(0.002)

    def frames(self):
        with open(self.log) as log:
            return [line.strip() for line in log if line.strip()]

    def test_a_bench_session(self):
        remote = self.remote
        self.assertEqual(remote.request("Ask", 20), "(nothing)")
        self.assertGreaterEqual(time.monotonic() - self.started, 0.45)  # after the hidden start

        config = os.path.join(self.folder, "bench.cfg")
        with open(config, "w", newline="") as file:
            file.write("[PORT]\r\nPortCom=COM1\r\n\r\n[LIST]\r\nItem1=%s\r\n\r\n" % DOOR)
        self.assertEqual(remote.request("LoadConfiguration>" + config + "x"), "(File not found)")
        self.assertEqual(remote.request("LoadConfiguration>" + config), "OK")
        self.assertEqual(remote.request("Com>3"), "OK")
        for attempt in range(3):  # the simulator may miss a version query on a loaded machine
            self.assertEqual(remote.request("SendF>Door"), "OK")
            self.assertTrue(remote.wait_for_completion(20))
            self.assertEqual(remote.request("Ask"), "Sent")
            if self.frames():
                break
        self.assertEqual(self.frames(), [COMMAND])
        self.assertEqual(remote.request("Ask"), "(nothing)")

        for command, reply in (("SendP>N8(12h),52.0,0.0", "(Syntax error)"),
                               ("SendP>N8(12h),52.00,0.0,ASK", "(52.00 not in list)"),
                               ("SendP>N8(12h),52.0,0.0,FSKX", "(Error Modulation)"),
                               ("SendP>Q8(12h),52.0,0.0,ASK", "(Error)"),
                               ("SendF>Window", "(Frame not found)"),
                               ("Com>9", "(Error port)")):
            self.assertEqual(remote.request(command), reply, command)
        self.assertEqual(remote.request("Ask"), "(nothing)")

        self.assertEqual(remote.request("Close"), "OK")
        self.assertEqual(self.sorvan.wait(10), 1)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "config", "sorvan",
                                                     "LastSorvan.cfg")))


if __name__ == "__main__":
    unittest.main()
