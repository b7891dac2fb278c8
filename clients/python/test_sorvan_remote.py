"""Tests of the Python client against a stand-in for Sorvan's side of the block: what the
client creates, reuses or replaces, the round trip, withdrawn commands, completions; and, when
SORVANCTL names the C++ tool, that both clients agree on the names and the handshake."""

import fcntl
import mmap
import os
import stat
import subprocess
import threading
import time
import unittest

import sorvan_remote
from sorvan_remote import RemoteError, SorvanRemote


class FakeSorvan:
    """Serves a block as Sorvan does: a shared lock while it runs; for each command flagged 1,
    the reply from ``answer`` (None leaves the command in place), then the flag 0."""

    def __init__(self, block_name, event_name, answer):
        self._fd = os.open("/dev/shm" + block_name, os.O_RDWR)
        fcntl.flock(self._fd, fcntl.LOCK_SH)
        self._map = mmap.mmap(self._fd, os.fstat(self._fd).st_size)
        self._event_name = event_name
        self._answer = answer
        self._stopping = False
        self._thread = threading.Thread(target=self._serve)
        self._thread.start()

    def signal_completion(self):
        event = sorvan_remote._NamedSemaphore(self._event_name, create=False)
        event.post()
        event.close()

    def stop(self):
        self._stopping = True
        self._thread.join()
        self._map.close()
        os.close(self._fd)

    def _serve(self):
        while not self._stopping:
            if self._map[0] == 1:
                end = self._map.find(b"\0", 1)
                reply = self._answer(self, self._map[1:end].decode("cp1252"))
                if reply is not None:
                    data = reply.encode("cp1252") + b"\0"
                    self._map[1:1 + len(data)] = data
                    self._map[0] = 0
            time.sleep(0.0005)


def answer(sorvan, command):
    if command == "Mute":
        return None
    if command == "SendF>Door":
        sorvan.signal_completion()
        return "OK"
    if command == "Ask":
        return "Sent"
    return "re:" + command


class ClientTest(unittest.TestCase):
    def setUp(self):
        self.base = "sorvantest-%d-py" % os.getpid()
        self.block = "/" + self.base + "SM"
        self.event = self.base + "EM"
        self.path = "/dev/shm" + self.block
        self.sorvan = None

    def tearDown(self):
        if self.sorvan:
            self.sorvan.stop()
        for path in (self.path, "/dev/shm/sem." + self.event):
            if os.path.exists(path):
                os.unlink(path)

    def remote(self):
        client = SorvanRemote(self.base, self.event)
        self.addCleanup(client.close)
        return client

    def serve(self):
        self.sorvan = FakeSorvan(self.block, "/" + self.event, answer)

    def leave_stale_block(self, mode):
        fd = os.open(self.path, os.O_RDWR | os.O_CREAT, mode)
        os.fchmod(fd, mode)
        os.write(fd, b"\x01Close\0")
        os.close(fd)

    def test_creates_a_private_zero_filled_block_and_the_event(self):
        old = os.umask(0o277)  # would leave 0400 without the explicit mode
        try:
            remote = self.remote()
        finally:
            os.umask(old)
        self.assertTrue(remote.created_block)
        self.assertFalse(remote.served_by_sorvan())
        status = os.stat(self.path)
        self.assertEqual(stat.S_IMODE(status.st_mode), 0o600)
        with open(self.path, "rb") as block:
            self.assertEqual(block.read(), bytes(4096))
        self.assertEqual(stat.S_IMODE(os.stat("/dev/shm/sem." + self.event).st_mode), 0o600)

    def test_replaces_a_stale_block_and_keeps_one_sorvan_serves(self):
        self.leave_stale_block(0o666)
        remote = self.remote()
        self.assertTrue(remote.created_block)
        self.assertEqual(stat.S_IMODE(os.stat(self.path).st_mode), 0o600)
        remote.close()
        self.serve()
        again = self.remote()
        self.assertFalse(again.created_block)
        self.assertTrue(again.served_by_sorvan())
        self.assertEqual(again.request("Hide", 2), "re:Hide")

    @unittest.skipUnless(os.geteuid() == 0, "another user's block needs root to make")
    def test_refuses_another_users_block(self):
        self.leave_stale_block(0o600)
        os.chown(self.path, 65534, 65534)
        with self.assertRaises(RemoteError):
            SorvanRemote(self.base, self.event)

    def test_sends_commands_and_reads_replies_in_windows_1252(self):
        remote = self.remote()
        self.serve()
        self.assertEqual(remote.request("Com>3", 2), "re:Com>3")
        self.assertEqual(remote.request("SendF>Caf\u00e9 \u20ac", 2), "re:SendF>Caf\u00e9 \u20ac")
        self.assertEqual(remote.request(b"Show>\xe9", 2), b"re:Show>\xe9")
        longest = "A" * sorvan_remote.MAX_COMMAND_LENGTH
        self.assertEqual(remote.request(longest, 2), "re:" + longest)
        for wrong in (longest + "A", "A\0B"):
            with self.assertRaises(ValueError):
                remote.request(wrong, 2)

    def test_an_unanswered_command_is_withdrawn(self):
        remote = self.remote()
        self.assertIsNone(remote.request("Close", 0.02))
        with open(self.path, "rb") as block:
            self.assertEqual(block.read(1), b"\0")
        self.serve()
        self.assertIsNone(remote.request("Mute", 0.02))
        self.assertEqual(remote.request("Show", 2), "re:Show")

    def test_waits_for_the_completion_of_the_command_it_sent(self):
        remote = self.remote()
        self.serve()
        self.sorvan.signal_completion()
        self.assertEqual(remote.request("Ask", 2), "Sent")  # drains nothing: signals nothing
        self.assertTrue(remote.wait_for_completion(0))
        self.sorvan.signal_completion()
        self.assertEqual(remote.request("SendF>Door", 2), "OK")
        self.assertTrue(remote.wait_for_completion(2))
        self.assertFalse(remote.wait_for_completion(0.02))

    @unittest.skipUnless(os.environ.get("SORVANCTL"), "SORVANCTL names no sorvanctl to check")
    def test_sorvanctl_and_this_client_share_block_event_and_handshake(self):
        self.remote().close()
        self.serve()
        run = subprocess.run([os.environ["SORVANCTL"], "--name", self.base, "--event", self.event,
                              "--wait", "2", "SendF>Door", "Ask", "Echo>Caf\u00e9"],
                             capture_output=True, text=True, timeout=30)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "OK\nSent\nre:Echo>Caf\u00e9\n")


if __name__ == "__main__":
    unittest.main()
