"""Decodes CAN frames with canmatrix, an independent DBC reader, for the PLC code tests to compare with.

  canmatrix_frames.py DBC_FILE REQUESTS_FILE

Each request line is "<identifier>\t<extended 0/1>\t<payload in hexadecimal>"; for each, every signal
canmatrix decodes (a multiplexed one only when its multiplexer holds its value) is printed as
"<start bit as the file writes it>:<bits>\t<raw>\t<physical>" (canmatrix may name signals by their long
names), then "end"; "unknown" comes before "end" when canmatrix has no such frame. A value is an integer when it is one, else the shortest text of the double nearest it.
Exits with 3 when canmatrix cannot be imported, so that the tests skip rather than fail.
"""
import contextlib
import io
import sys

try:
    with contextlib.redirect_stdout(io.StringIO()):  # its import announces missing optional formats
        import canmatrix
        import canmatrix.formats
except ImportError:
    sys.exit(3)


def text(value):
    number = float(value)
    if number != number or abs(number) == float("inf"):
        return repr(number)
    if isinstance(value, float):  # a float signal's value
        return str(int(value)) if value == int(value) else repr(value)
    return str(int(value)) if value == int(value) else repr(number)  # int or Decimal: exact


with contextlib.redirect_stdout(io.StringIO()):
    matrix = canmatrix.formats.loadp_flat(sys.argv[1], import_type="dbc")
frames = {(frame.arbitration_id.id, frame.arbitration_id.extended): frame for frame in matrix.frames}
with open(sys.argv[2]) as requests:
    for line in requests:
        identifier, extended, payload = line.rstrip("\n").split("\t")
        frame = frames.get((int(identifier), extended == "1"))
        if frame is None:
            print("unknown")
        else:
            for decoded in frame.decode(bytes.fromhex(payload)).values():
                place = "%d:%d" % (decoded.signal.get_startbit(bit_numbering=1), decoded.signal.size)
                print("%s\t%s\t%s" % (place, text(decoded.raw_value), text(decoded.phys_value)))
        print("end")
