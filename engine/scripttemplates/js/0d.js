ovLogOnNames();
