"""Prints how canmatrix, an independent DBC reader, reads each DBC file named on the command line, and
the raw values it finds in random payloads of each message, as tab-separated lines for the CAN database
tests to compare against:

  file     <file name>
  message  <name> <identifier without flag> <extended 0/1> <length>
  signal   <name> <start bit as the file writes it> <bits> <Intel 0/1> <signed 0/1> <float 0/1>
           <factor> <offset> <minimum> <maximum> <multiplexing: M, mN or -> <unit>
  value    <signal> <value> <name>
  payload  <bytes in hexadecimal>
  raw      <signal> <bits as unsigned> <bits as two's complement> <float value or ->

Exits with 3 when canmatrix cannot be imported, so that the tests skip rather than fail.
"""
import contextlib
import copy
import io
import math
import os
import random
import sys

try:
    with contextlib.redirect_stdout(io.StringIO()):  # its import announces missing optional formats
        import canmatrix
        import canmatrix.formats
except ImportError:
    sys.exit(3)

PAYLOADS_PER_MESSAGE = 12


def multiplexing(signal):
    mux = "M" if signal.is_multiplexer else ""
    if isinstance(signal.multiplex, int):
        mux += "m%d" % signal.multiplex
    return mux or "-"


def raw_values(frame, signal, data):
    """canmatrix's own bit extraction, once as unsigned bits and once as a signed integer."""
    little, big = canmatrix.Frame.bytes_to_bitstrings(data)
    unsigned = copy.copy(signal)
    unsigned.is_float, unsigned.is_signed = False, False
    signed = copy.copy(unsigned)
    signed.is_signed = True
    bits, value = canmatrix.Frame.bitstring_to_signal_list([unsigned, signed], big, little, len(data) * 8)
    number = "-"
    if signal.is_float:
        (number,) = canmatrix.Frame.bitstring_to_signal_list([signal], big, little, len(data) * 8)
        number = "-" if math.isnan(number) else repr(float(number))
    return bits, value, number


def dump(path):
    with contextlib.redirect_stdout(io.StringIO()):  # it reports lines it cannot read on stdout
        matrix = canmatrix.formats.loadp_flat(path, import_type="dbc")
    name = os.path.basename(path)
    print("file\t%s" % name)
    for frame in matrix.frames:
        print("message\t%s\t%d\t%d\t%d" % (frame.name, frame.arbitration_id.id, frame.arbitration_id.extended,
                                          frame.size))
        for s in frame.signals:
            print("signal\t%s\t%d\t%d\t%d\t%d\t%d\t%s\t%s\t%s\t%s\t%s\t%s" % (
                s.name, s.get_startbit(bit_numbering=1), s.size, s.is_little_endian, s.is_signed, s.is_float,
                s.factor, s.offset, s.min, s.max, multiplexing(s), s.unit))
            for value, text in s.values.items():
                print("value\t%s\t%d\t%s" % (s.name, value, text))
        rng = random.Random("%s:%s" % (name, frame.name))
        for _ in range(PAYLOADS_PER_MESSAGE if frame.size else 0):
            data = bytes(rng.randrange(256) for _ in range(frame.size))
            print("payload\t%s" % data.hex())
            for s in frame.signals:
                try:
                    print("raw\t%s\t%d\t%d\t%s" % ((s.name,) + raw_values(frame, s, data)))
                except Exception:  # a signal outside the payload: nothing to compare
                    pass


for argument in sys.argv[1:]:
    dump(argument)
