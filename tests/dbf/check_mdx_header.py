"""Reads the header fields of a dBase IV production index that an index walk does not need,
checks that they agree with each other and with the file, and prints them, one line for the
file and one per tag (with the levels of its tree), for the test to compare with what it expects."""
import struct
import sys

data = open(sys.argv[1], "rb").read()


def u16(offset):
    return struct.unpack_from("<H", data, offset)[0]


def u32(offset):
    return struct.unpack_from("<I", data, offset)[0]


def text(offset, size):
    return data[offset:offset + size].split(b"\0")[0].decode("latin-1")


count = u16(28)
assert u32(32) * 512 == len(data), "page count is not the file's size"
print("version=%d pages-per-block=%d block=%d production=%d entries=%d entry-size=%d tags=%d" % (
    data[0], u16(20), u16(22), data[24], data[25], data[26], count))


def levels(page, item_length):
    """The levels of the tree from the block at page down its first pointers: a block with a
    pointer after its last key is a branch."""
    block = page * 512
    keys = u32(block)
    if u32(block + 8 + keys * item_length) == 0:
        return 1
    return 1 + levels(u32(block + 8), item_length)


names = []
for i in range(count):
    entry = 544 + 32 * i
    name = text(entry + 4, 11)
    names.append(name)
    header = u32(entry) * 512
    key_length, max_keys, item_length = u16(header + 12), u16(header + 14), u16(header + 18)
    assert item_length == (key_length + 4 + 3) // 4 * 4, "item length of " + name
    assert 8 + max_keys * item_length + 4 <= 1024, "keys per block of " + name
    assert data[entry + 20] == data[header + 9], "key type of " + name
    root = u32(header)
    assert header < root * 512 < len(data), "root of " + name
    print("%s format=%#x left=%d right=%d parent=%d type=%s | format=%#x keylen=%d keys=%d item=%d unique=%d for=%d expr=%s levels=%d" % (
        name, data[entry + 15], data[entry + 16], data[entry + 17], data[entry + 18], chr(data[entry + 20]),
        data[header + 8], key_length, max_keys, item_length, data[header + 23], data[header + 245],
        text(header + 24, 220), levels(root, item_length)))


# The threads form a binary search tree of the names: walked in order they come sorted.
def walk(node, out):
    if node == 0:
        return
    entry = 544 + 32 * (node - 1)
    walk(data[entry + 16], out)
    out.append(names[node - 1])
    walk(data[entry + 17], out)


in_order = []
walk(1 if count else 0, in_order)
assert in_order == sorted(names), "tag name threads"
