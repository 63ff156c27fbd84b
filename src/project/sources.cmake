# Sources of src/project are listed here.
