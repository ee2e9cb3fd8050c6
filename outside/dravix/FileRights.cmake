# Who reads and writes a job's files, sends and stops uploads and changes what serves every user;
# tested with the other rights.
target_sources(dravix_sim_commands_test PRIVATE tests/file_rights_test.cpp)
