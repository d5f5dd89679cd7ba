"""packaging/facts, for the Python scripts beside it: each field by its
name, a line that starts with a space going on the field above, as
cmake/modules/package-facts.cmake reads it for CMake."""

import os
import re


def read(path=os.path.join(os.path.dirname(os.path.abspath(__file__)), "facts")):
    found, field = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            m = re.match(r"^([A-Za-z]+): (.*)$", line)
            if m:
                field = m.group(1)
                found[field] = m.group(2).strip()
            elif line.startswith(" ") and field:
                found[field] += " " + line.strip()
    return found
