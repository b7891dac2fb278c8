#!/usr/bin/env python3
"""Start Sorvan under remote control, send a stored frame, wait for it, and close Sorvan.

    clients/python/example.py /path/to/sorvan /path/to/bench.cfg Door
"""
import os
import subprocess
import sys

from sorvan_remote import SorvanRemote

program, config, frame = sys.argv[1:4]
base = os.path.splitext(os.path.basename(program))[0]  # the block is named after the program
with SorvanRemote(base) as remote:                     # the block and the event, made first
    if not remote.served_by_sorvan():
        subprocess.Popen([program])                    # Sorvan looks for the block at start
    print(remote.request("LoadConfiguration>" + config, timeout=15))   # OK
    print(remote.request("SendF>" + frame))            # OK: the transmission has started
    print("done" if remote.wait_for_completion(10) else "no completion")
    print(remote.request("Ask"))                       # Sent
    print(remote.request("Close"))                     # OK, and Sorvan ends
