# Sources of src/settings are listed here.
