"""Drive a running Sorvan from Python, on Linux, with the standard library only.

Sorvan is remote-controlled through two named objects that the controlling program creates
before it starts Sorvan (Sorvan looks for them once, at start, and never creates them):

- a POSIX shared memory block "/<base>SM", where <base> is the name of Sorvan's program file
  without folder and extension ("sorvan" for /usr/bin/sorvan). Byte 0 is a flag, 1 while a
  command waits; the command text follows from byte 1 with a zero byte, and Sorvan writes its
  reply to the same place before it sets the flag back to 0;
- a POSIX named semaphore "/SorvanEM", posted each time a frame transmission or a script run
  has ended.

Commands and their replies:

    Close, Hide, Show, Stop             "OK" ("Close" then ends Sorvan, exit code 1)
    LoadConfiguration>PATH              "OK", "(File not found)"
    Com>N   (N = 1..6)                  "OK", "(Error port)"
    SendF>NAME, Execute>NAME            "OK" once started, "(Frame not found)"
    SendP>CONTENT,BIT,SETTLE,ASK|FSK    "OK" once started, "(Syntax error)",
                                        "(VALUE not in list)", "(Error Modulation)", "(Error)"
    Ask                                 "Sent", "Executed" or "(nothing)": the outcome of the
                                        last transmission or script run, answered once
    anything else                       "ERROR"

Send one command at a time and the next only after the reply has come; the exception is
"Stop", which may be sent while a transmission or a script started earlier is running.

Example::

    import subprocess
    from sorvan_remote import SorvanRemote

    with SorvanRemote("sorvan") as remote:              # creates the block and the event
        if not remote.served_by_sorvan():
            subprocess.Popen(["/usr/bin/sorvan"])       # after the block: it looks only at start
        remote.request("LoadConfiguration>/home/me/bench.cfg")   # "OK"
        remote.request("SendF>Door")                    # "OK": the transmission has started
        remote.wait_for_completion(10)                  # True once it has ended
        remote.request("Ask")                           # "Sent"

Texts travel as Windows-1252 bytes: str commands are encoded (characters it lacks become
'?'), replies are decoded; bytes commands go as they are. The block's bytes are written with
plain stores, text first and flag last, which x86-64 keeps in order.
"""

import ctypes
import errno
import fcntl
import mmap
import os
import stat
import time

__all__ = ["SorvanRemote", "RemoteError", "BLOCK_SIZE", "MAX_COMMAND_LENGTH"]

BLOCK_SIZE = 4096
MAX_COMMAND_LENGTH = 1027  # the longest command Sorvan takes whole
_SHM_FOLDER = "/dev/shm"  # where Linux keeps POSIX shared memory and named semaphores
_LONG_WORDS = ("SendF", "SendP", "Execute")  # the commands that signal completion
_SPIN_TIME = 0.0001  # replies that come at once are caught by yielding; then short sleeps
_SLEEP_STEP = 0.0001
_QUIET_AFTER_WITHDRAWAL = 0.005  # Sorvan may still be copying a withdrawn command


class RemoteError(Exception):
    """The block or the event cannot be set up: another user's, or a system error."""


class _Timespec(ctypes.Structure):
    _fields_ = [("tv_sec", ctypes.c_long), ("tv_nsec", ctypes.c_long)]


class _NamedSemaphore:
    """A POSIX named semaphore through libc."""

    _libc = ctypes.CDLL(None, use_errno=True)
    _libc.sem_open.restype = ctypes.c_void_p
    _libc.sem_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_uint, ctypes.c_uint]
    for _name in ("sem_post", "sem_trywait", "sem_close"):
        getattr(_libc, _name).argtypes = [ctypes.c_void_p]
    _libc.sem_clockwait.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(_Timespec)]
    _libc.sem_unlink.argtypes = [ctypes.c_char_p]

    def __init__(self, name, create):
        flags = os.O_CREAT if create else 0
        handle = self._libc.sem_open(name.encode(), flags, 0o600, 0)
        if not handle:  # SEM_FAILED is a null pointer in glibc
            code = ctypes.get_errno()
            raise OSError(code, os.strerror(code), name)
        self._handle = handle

    def post(self):
        self._libc.sem_post(self._handle)

    def try_wait(self):
        return self._libc.sem_trywait(self._handle) == 0

    def wait(self, timeout):
        deadline = time.clock_gettime(time.CLOCK_MONOTONIC) + max(timeout, 0.0)
        spec = _Timespec(int(deadline), int((deadline % 1) * 1e9))
        while self._libc.sem_clockwait(self._handle, time.CLOCK_MONOTONIC, ctypes.byref(spec)):
            if ctypes.get_errno() != errno.EINTR:
                return False
        return True

    def close(self):
        if self._handle:
            self._libc.sem_close(self._handle)
            self._handle = None

    @classmethod
    def unlink(cls, name):
        cls._libc.sem_unlink(name.encode())


def _decode(reply):
    # The five bytes Windows-1252 leaves undefined stand for the characters of the same code.
    return "".join(chr(b) if b in (0x81, 0x8D, 0x8F, 0x90, 0x9D) else bytes([b]).decode("cp1252")
                   for b in reply)


def _word(command):
    return command.split(b">", 1)[0]


class SorvanRemote:
    """The block and the event of one Sorvan, ready to carry its commands.

    Opens the block of the Sorvan whose program file has the base name ``program_base_name``
    and the completion event, creating what is missing: the block zero-filled, 4096 bytes,
    mode 0600; the event at 0, mode 0600. A block left behind that no live Sorvan holds (a live
    one keeps a shared lock on it) is removed and made afresh. The event is shared by every
    Sorvan whatever its name, so it is kept; stale posts are drained before each command that
    signals completion. Raises RemoteError when an object belongs to another user.
    """

    def __init__(self, program_base_name="sorvan", event_name="SorvanEM"):
        self.block_name = "/" + program_base_name + "SM"
        self.event_name = "/" + event_name
        self.created_block = False
        self._withdrawn_at = float("-inf")
        self._fd = self._open_block()
        try:
            self._map = mmap.mmap(self._fd, os.fstat(self._fd).st_size)
            self._event = self._open_event()
        except BaseException:
            os.close(self._fd)
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        """Unmaps the block and closes both objects; their names stay for Sorvan."""
        if self._fd is None:
            return
        self._event.close()
        self._map.close()
        os.close(self._fd)
        self._fd = None

    def served_by_sorvan(self):
        """True while a running Sorvan serves the block."""
        return self._served(self._fd)

    def request(self, command, timeout=10.0):
        """Writes ``command`` and waits up to ``timeout`` seconds for its reply.

        Gives the reply as str (bytes for a bytes command), or None when none came in time: the
        command is then withdrawn, so a Sorvan started later will not run it. Before "SendF",
        "SendP" and "Execute", completions signalled earlier are drained. Raises ValueError for
        a command longer than MAX_COMMAND_LENGTH or than the block holds, or with a zero byte.
        """
        text = command if isinstance(command, bytes) else command.encode("cp1252", "replace")
        if len(text) > MAX_COMMAND_LENGTH or len(text) + 2 > len(self._map) or b"\0" in text:
            raise ValueError("command too long for the block, or with a zero byte")
        if _word(text) in (w.encode() for w in _LONG_WORDS):
            self.drain_completions()
        quiet = self._withdrawn_at + _QUIET_AFTER_WITHDRAWAL - time.monotonic()
        if quiet > 0:
            time.sleep(quiet)
        self._map[1:len(text) + 2] = text + b"\0"
        self._map[0] = 1  # after the text: Sorvan reads it only once it sees the flag
        reply = self._wait_for_reply(text, timeout)
        if reply is None or isinstance(command, bytes):
            return reply
        return _decode(reply)

    def wait_for_completion(self, timeout):
        """Waits up to ``timeout`` seconds for the end of a transmission or a script run."""
        return self._event.wait(timeout)

    def drain_completions(self):
        """Forgets completions signalled so far."""
        while self._event.try_wait():
            pass

    def unlink_names(self):
        """Removes the names of the block and the event (a running Sorvan keeps its mapping)."""
        for unlink in (lambda: os.unlink(self._path(self.block_name)),
                       lambda: _NamedSemaphore.unlink(self.event_name)):
            try:
                unlink()
            except FileNotFoundError:
                pass

    # ---- The block ----

    @staticmethod
    def _path(name, prefix=""):
        return os.path.join(_SHM_FOLDER, prefix + name[1:])

    @staticmethod
    def _served(fd):
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return True
        fcntl.flock(fd, fcntl.LOCK_UN)
        return False

    def _open_block(self):
        path = self._path(self.block_name)
        for _ in range(3):
            try:
                fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW
                             | os.O_CLOEXEC, 0o600)
            except FileExistsError:
                pass
            else:
                os.fchmod(fd, 0o600)  # exactly, whatever the umask
                os.ftruncate(fd, BLOCK_SIZE)  # zero-filled
                self.created_block = True
                return fd
            try:
                fd = os.open(path, os.O_RDWR | os.O_NOFOLLOW | os.O_CLOEXEC)
            except FileNotFoundError:
                continue  # removed meanwhile
            if os.fstat(fd).st_uid != os.geteuid():
                os.close(fd)
                raise RemoteError(self.block_name + " belongs to another user")
            if self._served(fd):
                return fd
            os.unlink(path)  # stale: no live Sorvan holds it
            os.close(fd)
        raise RemoteError("cannot create " + self.block_name + ": it keeps coming back")

    def _open_event(self):
        try:
            event = _NamedSemaphore(self.event_name, create=True)
        except OSError as error:
            raise RemoteError("cannot open %s: %s" % (self.event_name, error.strerror)) from None
        path = self._path(self.event_name, "sem.")
        status = os.stat(path)
        if status.st_uid != os.geteuid():
            event.close()
            raise RemoteError(self.event_name + " belongs to another user")
        if stat.S_IMODE(status.st_mode) != 0o600:  # the umask may have taken the owner's write
            os.chmod(path, 0o600)
        return event

    def _wait_for_reply(self, text, timeout):
        start = time.monotonic()
        while self._map[0] != 0:
            elapsed = time.monotonic() - start
            if elapsed > timeout:
                return self._withdraw(text)
            time.sleep(0 if elapsed < _SPIN_TIME else _SLEEP_STEP)
        return self._reply()

    def _withdraw(self, text):
        self._map[0] = 0
        self._withdrawn_at = time.monotonic()
        # Sorvan may have answered at this very moment: its reply then replaced the command.
        reply = self._reply()
        return None if reply == text else reply

    def _reply(self):
        end = self._map.find(b"\0", 1)
        return self._map[1:end if end >= 0 else len(self._map)]
