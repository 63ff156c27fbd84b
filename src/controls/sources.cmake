# Sources of src/controls (the list and edit controls shared by the tabs) are listed here.
