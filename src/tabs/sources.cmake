# Sources of src/tabs (the exercises, complexes, programs and journal tabs) are listed here.
