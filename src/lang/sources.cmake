# Sources of src/lang are listed here.
